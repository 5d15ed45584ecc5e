/*
 * Finds, cuts out and pastes parts of a pixel buffer, and passes the buffer to Cairo for painting
 * and to the PNG and JPEG encoders. Surfaces and painters work directly on the pixel vector
 * without copying it, so that memory must outlive them. The raw bytes carry no dimensions, so
 * whoever stores them must keep width and height as well.
 */
#include "art/Bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <stdexcept>

namespace assets {

// Starts from zeroed pixels: short input leaves the rest transparent, and surplus input is
// ignored.
Bitmap::Bitmap(int width, int height, const std::string& bytes) : Bitmap(width, height) {
    bytes.copy(reinterpret_cast<char*>(pixels_.data()), pixels_.size() * sizeof(uint32_t));
}

Box Bitmap::VisibleBox() const {
    // The last breath of a blur would otherwise widen a button's touch area.
    constexpr uint32_t kFaintestAlpha = 3;
    // The box starts inside out, so the first visible pixel sets all four sides, and right stays 0
    // only if there is none.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (At(x, y) >> 24 < kFaintestAlpha) continue;
            // Sides snap outwards to even coordinates: a lone pixel at x = 5 gives left 4 and
            // right 6.
            left = std::min(left, x - x % 2);
            top = std::min(top, y - y % 2);
            right = std::max(right, x - x % 2 + 2);
            bottom = y - y % 2 + 2;
        }
    }
    if (right == 0) return {};
    // Snapping can pass an odd edge: at width 7, a pixel at x = 6 gives right 8, cut back to 7.
    return {left, top, std::min(right, width_) - left, std::min(bottom, height_) - top};
}

// The box must lie within this bitmap, because At checks no bounds.
Bitmap Bitmap::Cropped(const Box& box) const {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) part.At(x, y) = At(box.x + x, box.y + y);
    }
    return part;
}

void Bitmap::Paste(const Bitmap& picture, int x, int y) {
    const int right = std::min(x + picture.width_ + 1, width_);
    const int bottom = std::min(y + picture.height_ + 1, height_);
    for (int row = std::max(y - 1, 0); row < bottom; ++row) {
        for (int column = std::max(x - 1, 0); column < right; ++column) {
            // Clamping repeats the edge: a picture 10 wide at x = 4 fills columns 3 to 14, where 3
            // copies its column 0 and 14 its column 9.
            At(column, row) = picture.At(std::clamp(column - x, 0, picture.width_ - 1),
                                         std::clamp(row - y, 0, picture.height_ - 1));
        }
    }
}

// The temporary surface may go at once, since the Cairo context holds its own reference to it.
Bitmap::Painter Bitmap::Paint() { return Painter(cairo_create(AsSurface().get())); }

Bitmap::Surface Bitmap::AsSurface() const {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels_.data()));
    return Surface(cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width_, height_,
                                                       width_ * sizeof(uint32_t)));
}

std::string Bitmap::Bytes() const {
    return {reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * sizeof(uint32_t)};
}

std::string Bitmap::Png() const {
    // Cairo delivers the PNG in pieces. The lambda captures nothing, so that it converts to a C
    // callback, and gets the string through the closure pointer.
    const auto append = [](void* png, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string png;
    const auto status = cairo_surface_write_to_png_stream(AsSurface().get(), append, &png);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
    return png;
}

std::string Bitmap::Jpeg() const {
    std::vector<guchar> rgb;
    for (const uint32_t pixel : pixels_) {
        for (const int shift : {16, 8, 0}) rgb.push_back(pixel >> shift);
    }
    // The pixbuf borrows rgb, which therefore has to live until the encoder is done.
    const Handle<GdkPixbuf, g_object_unref> image(gdk_pixbuf_new_from_data(
        rgb.data(), GDK_COLORSPACE_RGB, false, 8, width_, height_, width_ * 3, nullptr, nullptr));
    char* jpeg = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(image.get(), &jpeg, &size, "jpeg", nullptr, "quality", "92",
                                   nullptr)) {
        throw std::runtime_error("the JPEG encoder failed");
    }
    return {Handle<char, g_free>(jpeg).get(), size};
}

}  // namespace assets
