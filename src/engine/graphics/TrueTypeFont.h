#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/Image.h"

struct FT_FaceRec_;

namespace engine {

// A TrueType face that measures and paints single lines of text. All lengths are in pixels.
class TrueTypeFont {
public:
    // Each font is read once. Null, with a log line, when its file is missing or damaged.
    static TrueTypeFont* Named(const std::string& name);

    // Holds for all that follows.
    void SetSize(float size);
    int Ascent() const;
    int LineHeight() const;
    float WidthOf(std::u32string_view line) const;
    // In white, cut at the edges of the RGBA image.
    void Paint(std::u32string_view line, int left, int baseline, Image& image) const;

private:
    struct FaceCloser {
        void operator()(FT_FaceRec_* face) const;
    };

    bool Open(const std::string& file);
    // Loads each glyph of the line in turn and passes its distance from the start to `visit`.
    // Returns the line's width.
    template <typename Visit>
    float Walk(std::u32string_view line, Visit visit) const;

    std::string file_;  // FreeType reads from it for as long as the face lives.
    std::unique_ptr<FT_FaceRec_, FaceCloser> face_;
};

}  // namespace engine
