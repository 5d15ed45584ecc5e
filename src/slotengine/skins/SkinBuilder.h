#pragma once

#include "slotengine/skins/SlotMachineSkinLoader.h"

namespace veltrano {

// Turns the elements of a skin file into the sprites, buttons and labels of a machine's screen.
class SkinBuilder {
public:
    SkinBuilder(SlotMachineSkinLoader& screen, const SkinDefinition& skin, const SkinStyle& style)
        : screen_(screen), skin_(skin), style_(style) {}

    void Build();

private:
    using Element = SkinDefinition::Element;

    // Each of these says whether the element was of its kind.
    bool AddReelPart(const Element& element);
    bool AddAnticipation(const Element& element);
    bool AddLabel(const Element& element);
    bool AddButton(const Element& element);

    void AddSprite(const Element& element, engine::Ref<tolvane::TVEBasicObject> sprite);
    engine::Point Place(const Element& element) const;

    SlotMachineSkinLoader& screen_;
    const SkinDefinition& skin_;
    const SkinStyle& style_;
};

}  // namespace veltrano
