#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/TextStyle.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

// A UTF-8 text, set in white into a texture of its own. The text is set when it is next needed,
// so several changes in a row cost one rendering.
class Label : public Object {
public:
    Label(std::string text, TextStyle style);

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);

    // At first the label is centred on the origin.
    Placement& placement() { return placement_; }
    // Null while the text is empty or the font cannot be read.
    const Texture2D* texture();

    virtual void Draw();

protected:
    void DrawWith(ShaderProgram& program, Color color);

private:
    void Render();

    std::string text_;
    TextStyle style_;
    Placement placement_;
    Ref<Texture2D> texture_;
    bool stale_ = true;
};

}  // namespace engine
