#pragma once

#include "engine/graphics/Label.h"

namespace tolvane {

// The engine's TrueType label, drawn in a colour with the framework's sprite shader.
class TVECCLabelTTF : public engine::Label {
public:
    using Label::Label;

    engine::Color getFntColor() const { return color_; }
    void setFntColor(engine::Color color) { color_ = color; }

    void Draw() override;

private:
    engine::Color color_;
};

}  // namespace tolvane
