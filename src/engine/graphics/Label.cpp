/*
 * Sets a text into a texture late: the setters only mark the label stale, and `texture` renders
 * when it is next asked for. Drawing goes through the same call, so it shows the latest text and
 * style.
 */
#include "engine/graphics/Label.h"

#include <utility>

#include "engine/graphics/Quad.h"
#include "engine/graphics/Shaders.h"
#include "engine/graphics/Typesetter.h"

namespace engine {

Label::Label(std::string text, TextStyle style)
    : text_(std::move(text)), style_(std::move(style)) {}

void Label::SetText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    stale_ = true;
}

void Label::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    stale_ = true;
}

const Texture2D* Label::texture() {
    // The mark is cleared first, so a text that yields no image is not set again each frame.
    if (std::exchange(stale_, false)) Render();
    return texture_.get();
}

void Label::Draw() { DrawWith(Shaders::Sprite(), kWhite); }

void Label::DrawWith(ShaderProgram& program, Color color) {
    // `texture` must run before the size is read below, since rendering sets `contentSize`.
    if (color.alpha <= 0 || !texture()) return;
    const MatrixScope scope;
    placement_.Apply();
    const Size size = placement_.contentSize;
    const Quad quad{Quad::CornersOf(0, 0, size.width, size.height), Quad::CornersOf(0, 1, 1, 0),
                    color.Premultiplied()};
    quad.Draw(program, *texture_);
}

void Label::Render() {
    Image image = Typeset(text_, style_);
    placement_.contentSize = {static_cast<float>(image.width()),
                              static_cast<float>(image.height())};
    if (image.bytes().empty()) {
        texture_ = nullptr;
    } else if (texture_) {
        texture_->Replace(std::move(image));
    } else {
        texture_ = MakeRef<Texture2D>(std::move(image));
    }
}

}  // namespace engine
