/*
 * Shows a TrueType label inside a display object by turning design points into pixels for the
 * label's style and applying the object's transform when it draws. Each change of box, alignment
 * or font copies the label's whole style, alters some fields and sets it back, so the other fields
 * survive. Colour goes straight to the label and leaves the style alone.
 */
#include "framework/text/TVETTFLabel.h"

#include "engine/graphics/MatrixStack.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {
namespace {

// Used until `SetDimensions` gives the label its real box.
constexpr engine::Size kFirstBox{64, 32};

float DisplayFactor() {
    constexpr int kHdIpadFactor = 4;
    const EngineUtils& screen = *EngineUtils::GetInstance();
    // An HD iPad takes the fixed factor for its font size, while `SetDimensions` scales the box by
    // `PixelsPerPoint`.
    return screen.getIsHDIpad() ? kHdIpadFactor : screen.PixelsPerPoint();
}

float Ratio() { return EngineUtils::GetInstance()->getResolutionHandler(); }

}  // namespace

// The call in the body names the base class because this class's own `SetVisible` would set the
// label's alpha to 0 and hide the text.
TVETTFLabel::TVETTFLabel(const std::string& fontName, float size,
                         engine::HorizontalAlignment alignment)
    : label_("Label", {fontName + ".ttf", size * Ratio() * DisplayFactor(), kFirstBox, alignment}) {
    // The object has no quad of its own; `PostDraw` runs all the same.
    TVEBasicObject::SetVisible(false);
}

void TVETTFLabel::SetDimensions(engine::Size size) {
    SetRect(0, 0, size.width, size.height);
    // The centre is half the box, so a box of 100 by 40 turns about (50, 20).
    SetRotationCenter(size.width / 2, size.height / 2);
    SetOffset({});

    const float pixelsPerPoint = EngineUtils::GetInstance()->PixelsPerPoint() * Ratio();
    engine::TextStyle style = label_.style();
    style.box = {size.width * pixelsPerPoint, size.height * pixelsPerPoint};
    style.vertical = engine::VerticalAlignment::Centre;
    label_.SetStyle(style);
}

void TVETTFLabel::SetVerticalAlignment(engine::VerticalAlignment alignment) {
    engine::TextStyle style = label_.style();
    style.vertical = alignment;
    label_.SetStyle(style);
}

void TVETTFLabel::SetFont(const std::string& fontName, float size) {
    engine::TextStyle style = label_.style();
    style.fontName = fontName;
    style.fontSize = size * DisplayFactor();
    label_.SetStyle(style);
}

void TVETTFLabel::SetColor(float red, float green, float blue, float alpha) {
    label_.setFntColor({red, green, blue, alpha});
}

void TVETTFLabel::SetColorWith(float red, float green, float blue) {
    SetColor(red, green, blue, GetAlpha());
}

void TVETTFLabel::SetAlpha(float alpha) { SetColor(label_.getFntColor().WithAlpha(alpha)); }

engine::Size TVETTFLabel::GetTextureSize() {
    // Without a texture there is no placement to measure, and the size is zero.
    return label_.texture() ? label_.placement().contentSize : engine::Size{};
}

void TVETTFLabel::PostDraw() {
    // The matrix is neither pushed nor popped here, so these transforms add to whatever the caller
    // has set up.
    engine::MatrixStack::Rotate(rotationX_, 1, 0, 0);
    engine::MatrixStack::Rotate(rotationY_, 0, 1, 0);
    engine::MatrixStack::Scale(GetXScale(), GetYScale());
    label_.Draw();
}

}  // namespace tolvane
