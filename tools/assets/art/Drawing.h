#pragma once

#include <string>

#include "art/Bitmap.h"
#include "source/Library.h"
#include "support/Cache.h"

namespace assets {

// The part of a canvas that is kept, and where on the canvas it lay.
struct Sprite {
    Bitmap bitmap;
    int x, y;
};

// One named canvas with SVG on it: a frame, a picture or a glyph.
class Drawing {
public:
    enum class Margins { Trim, Keep };

    Drawing(const Element& canvas, const Library& library, Margins margins);

    const std::string& name() const { return name_; }
    const std::string& place() const { return svg_.place; }
    int width() const { return svg_.Number("width"); }
    int height() const { return svg_.Number("height"); }
    // Equal for drawings that look the same.
    const std::string& checksum() const { return checksum_; }

    Sprite Render(const Cache& cache) const;

private:
    Box KeptBox(const Bitmap& canvas) const;

    std::string name_;
    Element svg_;
    Margins margins_;
    std::string checksum_;
};

}  // namespace assets
