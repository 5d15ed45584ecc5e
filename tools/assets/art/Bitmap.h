#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/Handle.h"

namespace assets {

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

// Premultiplied ARGB pixels, top row first, as Cairo wants them.
class Bitmap {
public:
    using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
    using Painter = Handle<cairo_t, cairo_destroy>;

    Bitmap(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    Bitmap(int width, int height, const std::string& bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    bool operator==(const Bitmap&) const = default;

    // Around everything visible, on whole design points; without width when nothing is.
    Box VisibleBox() const;
    Bitmap Cropped(const Box& box) const;
    // Also repeats the outermost pixels once around the copy, so that filtering finds the
    // picture's own edge there and not a neighbour's.
    void Paste(const Bitmap& picture, int x, int y);

    Painter Paint();
    Surface AsSurface() const;
    std::string Bytes() const;
    std::string Png() const;
    // Transparent parts come out black.
    std::string Jpeg() const;

private:
    uint32_t& At(int x, int y) { return pixels_[y * width_ + x]; }
    uint32_t At(int x, int y) const { return pixels_[y * width_ + x]; }

    int width_, height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace assets
