/*
 * Walks the elements of a skin in file order and gives each to the first method that claims it by
 * its type; what nobody claims becomes a plain sprite. Since children are added along the way,
 * file order is also drawing order. Results go straight into the screen: its children, touch list,
 * labels, spin button and reels. The style decides which types are known and how places are worked
 * out.
 */
#include "slotengine/skins/SkinBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/system/Log.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/services/TVEString.h"
#include "framework/text/TVETTFLabel.h"
#include "slotengine/reels/ReelStripSimulator.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

using tolvane::TVEString;

constexpr float kAnimationSpeed = 0.4f;
constexpr engine::Offset kGenericAnchorLift{0, 2};

// An animation is named by the folder of its frame: "coin/01.png" gives "coin". A still picture
// keeps the folder and loses only the extension, as "coin/01".
std::string AnimationOf(const SkinDefinition::Element& element) {
    return TVEString::getStringByRemovingLastPathComponent(element.packerId);
}

}  // namespace

void SkinBuilder::Build() {
    for (const Element& element : skin_.elements) {
        if (style_.isGeneric) engine::Log("type : %s", element.type.c_str());
        if (AddReelPart(element) || AddLabel(element) || AddButton(element)) continue;
        // Under the game's style these types are not claimed, and end up as ordinary sprites.
        if (style_.isGeneric && AddAnticipation(element)) continue;
        AddSprite(element, engine::MakeRef<tolvane::TVEBasicObject>());
    }
}

// The three icon elements draw nothing; they only tell the reels where their cells lie.
bool SkinBuilder::AddReelPart(const Element& element) {
    ReelStripSimulator& reels = screen_.reels();
    if (element.type == "Icon (0,0)") {
        reels.setAnchorIcon(Place(element) +
                            (style_.isGeneric ? kGenericAnchorLift : engine::Offset{}));
    } else if (element.type == "Icon (0,1)") {
        reels.setRightIcon(Place(element));
    } else if (element.type == "Icon (1,0)") {
        reels.setBottomIcon(Place(element));
    } else if (element.type == "Machine Holder") {
        // The reels join the display at this element's turn, so what the file lists later is added
        // after them.
        screen_.addDisplayChild(screen_.reels_);
    } else {
        return false;
    }
    return true;
}

bool SkinBuilder::AddAnticipation(const Element& element) {
    if (element.type == "Anticipation Height") {
        screen_.reels().SetSideAnticipationAnimation(AnimationOf(element));
    } else if (element.type == "Anticipation Width") {
        screen_.reels().SetTopBottomAnticipationAnimation(AnimationOf(element));
    } else {
        return false;
    }
    return true;
}

// Element types have to equal a table entry exactly; otherwise the element is passed on to
// `AddButton`.
bool SkinBuilder::AddLabel(const Element& element) {
    const auto kind = std::ranges::find(style_.labels, element.type, &SkinStyle::Label::type);
    if (kind == style_.labels.end()) return false;

    auto label = engine::MakeRef<tolvane::TVETTFLabel>(style_.font, kind->fontSize);
    label->SetDimensions(element.box);
    label->SetCenter(Place(element));
    if (kind->role == SkinLabel::LineWin) label->setText("");
    // One label for each role: each has a texture of its own, and a file may list thousands.
    if (const auto earlier = std::exchange(screen_.labels_[kind->role], label)) {
        screen_.removeDisplayChild(earlier.get());
    }
    screen_.addDisplayChild(label);
    return true;
}

bool SkinBuilder::AddButton(const Element& element) {
    const auto kind = std::ranges::find(style_.buttons, element.type, &SkinStyle::Button::type);
    if (kind == style_.buttons.end()) return false;

    // The action is a pointer to a virtual method, so a press runs the derived controller's
    // override. The button keeps a plain pointer to the screen, which must outlive it.
    auto button = engine::MakeRef<SlotsButton>(std::bind_front(kind->action, &screen_));
    screen_.AddToIntercativeList(button);
    // The screen keeps only a plain pointer; the touch list above holds the reference.
    if (element.type == "Spin Button") screen_.setSpinButton(button.get());
    AddSprite(element, button);
    return true;
}

void SkinBuilder::AddSprite(const Element& element, engine::Ref<tolvane::TVEBasicObject> sprite) {
    // A place without a picture never reaches the display, though a button of this kind is already
    // in the touch list.
    if (element.isRect) return;
    if (element.isAnimated) {
        sprite->PlayAnimationWithName(AnimationOf(element), kAnimationSpeed);
    } else {
        sprite->LoadFrameWithName(TVEString::getStringByDeletingPathExtension(element.packerId));
    }
    // The name is made by the same function that `SkinTextures` uses, so both refer to the same
    // cache entry.
    sprite->SetTexture(tolvane::TVETextureCache::GetTextureWithName(
        TextureNameIn(screen_.getSkinFolder(), element.textureName)));
    sprite->SetCenter(Place(element));
    sprite->SetRotation(element.rotation);
    sprite->SetAlpha(element.alpha);
    sprite->SetScaleX(element.scaleX);
    sprite->SetScaleY(element.scaleY);
    screen_.addDisplayChild(std::move(sprite));
}

// Generic layouts keep their distance from the middle and are not scaled. With a canvas 480 wide
// and a screen 568 wide, an x of 300 lies 60 right of the canvas centre, and so lands at 284 + 60
// = 344.
engine::Point SkinBuilder::Place(const Element& element) const {
    if (!style_.isGeneric) return element.centre;

    const auto* metrics = tolvane::EngineUtils::GetInstance();
    const engine::Point screenCentre{metrics->logicalWidth / 2.0f, metrics->logicalHeight / 2.0f};
    const engine::Point canvasCentre{skin_.canvas.width / 2, skin_.canvas.height / 2};
    const engine::Offset fromCentre = element.centre - canvasCentre;
    engine::Log("(displayObject %f", fromCentre.y);
    return screenCentre + fromCentre;
}

}  // namespace veltrano
