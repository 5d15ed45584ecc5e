#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace tolvane {

class TVEBasicObject;

// An ordered list of display objects that owns them and draws them, the last on top.
class DisplayContainer : public engine::Object {
public:
    DisplayContainer();
    ~DisplayContainer() override;

    void addDisplayChild(engine::Ref<TVEBasicObject> object);
    void removeDisplayChild(const TVEBasicObject* object);
    void removeAllDisplayChildren();

    // These move an object that is in the list, and ignore any other.
    void setIndex(unsigned index, const TVEBasicObject* object);
    void setToTop(const TVEBasicObject* object);
    // `engine::Array::kNotFound` when the object is not in the list.
    unsigned getIndexOfDisplayChild(const TVEBasicObject* object) const;

    virtual void Draw();

private:
    std::vector<engine::Ref<TVEBasicObject>> children_;
};

}  // namespace tolvane
