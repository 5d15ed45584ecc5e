#pragma once

#include <string>

#include "framework/display/TVEBasicObject.h"
#include "framework/text/TVECCLabelTTF.h"

namespace tolvane {

// A display object that shows a TrueType text, wrapped and aligned in a box. Give it its box with
// `SetDimensions` before centring it. Colour and opacity are the label's, not the object's.
class TVETTFLabel : public TVEBasicObject {
public:
    // The font is the file `fontName` + ".ttf", its size in design points. The text is "Label".
    TVETTFLabel(const std::string& fontName, float size,
                engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Centre);

    virtual const std::string& getText() const { return label_.text(); }
    virtual void setText(const std::string& text) { label_.SetText(text); }
    virtual float getRotationXAxis() const { return rotationX_; }
    virtual void setRotationXAxis(float degrees) { rotationX_ = degrees; }
    virtual float getRotationYAxis() const { return rotationY_; }
    virtual void setRotationYAxis(float degrees) { rotationY_ = degrees; }

    // In design points. Also centres the text vertically.
    void SetDimensions(engine::Size size);
    void SetVerticalAlignment(engine::VerticalAlignment alignment);
    // Unlike the constructor's, this size does not grow with the window.
    void SetFont(const std::string& fontName, float size);

    using TVEBasicObject::SetColor;
    void SetColor(float red, float green, float blue, float alpha) override;
    // Takes the object's own alpha, and so shows a hidden text again.
    void SetColorWith(float red, float green, float blue) override;
    void SetAlpha(float alpha) override;
    void SetVisible(bool visible) override { SetAlpha(visible ? 1 : 0); }

    // In pixels.
    engine::Size GetTextureSize();
    TVECCLabelTTF* getTVECCLabelTTF() { return &label_; }

    void PostDraw() override;

private:
    TVECCLabelTTF label_;
    float rotationX_ = 0;
    float rotationY_ = 0;
};

}  // namespace tolvane
