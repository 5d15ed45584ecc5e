#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory, row by row from the top.
class Image {
public:
    enum class Format {
        Rgba,   // Four bytes a pixel, the colours premultiplied by alpha.
        Alpha,  // One byte a pixel.
    };

    Image() = default;
    Image(int width, int height, Format format = Format::Rgba, uint8_t fill = 0);

    // A PNG or JPEG file of the package, or one at a full path. A missing or damaged file is
    // logged and gives nothing.
    static std::optional<Image> Load(const std::string& path);
    // Gives nothing for what is not a sound PNG or JPEG, nor for one whose header promises more
    // pixels than any texture has, which is told before decoding.
    static std::optional<Image> Decode(const std::string& file);

    // These two are for RGBA images.
    bool SavePng(const std::string& path) const;
    Image AtHalfSize() const;

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    int bytesPerPixel() const { return format_ == Format::Rgba ? 4 : 1; }

    std::span<uint8_t> bytes() { return bytes_; }
    std::span<const uint8_t> bytes() const { return bytes_; }
    uint8_t* pixel(int column, int row) { return &bytes_[IndexOf(column, row)]; }
    const uint8_t* pixel(int column, int row) const { return &bytes_[IndexOf(column, row)]; }

private:
    size_t IndexOf(int column, int row) const {
        return (static_cast<size_t>(row) * width_ + column) * bytesPerPixel();
    }

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::Rgba;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
