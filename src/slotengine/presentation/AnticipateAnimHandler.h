#pragma once

#include <string>
#include <vector>

#include "framework/display/TVEBasicObject.h"

namespace veltrano {

// An overlay that frames a reel, or single bonus symbols, with animated edges.
class AnticipateAnimHandler : public tolvane::TVEBasicObject {
public:
    using Sprites = std::vector<engine::Ref<tolvane::TVEBasicObject>>;

    AnticipateAnimHandler(std::string frameName, std::string textureName)
        : frameName_(std::move(frameName)), textureName_(std::move(textureName)) {}

    void Draw() override;

    // Both take the lower left corner and the size of a cell; a reel is framed from that cell up.
    void SetAnimationPosition(float x, float y, float width, float height);
    void SetBonusSymbolAnimation(float x, float y, float width, float height);
    void RemoveAnticipation() { animationArray_.clear(); }
    void RemoveBonusAnticipation() { bonusAnimationArray_.clear(); }

    const std::string& getFrameName() const { return frameName_; }
    void setFrameName(std::string name) { frameName_ = std::move(name); }
    const std::string& getTextureName() const { return textureName_; }
    void setTextureName(std::string name) { textureName_ = std::move(name); }
    const Sprites& getAnimationArray() const { return animationArray_; }
    void setAnimationArray(Sprites edges) { animationArray_ = std::move(edges); }
    const Sprites& getBonusAnimationArray() const { return bonusAnimationArray_; }
    void setBonusAnimationArray(Sprites edges) { bonusAnimationArray_ = std::move(edges); }

private:
    struct Look {
        float speed;
        float alpha;
    };

    engine::Ref<tolvane::TVEBasicObject> MakeEdge(Look look, engine::Point centre,
                                                  float rotation) const;

    std::string frameName_;
    std::string textureName_;
    Sprites animationArray_;
    Sprites bonusAnimationArray_;
};

}  // namespace veltrano
