#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a PNG or JPEG file says of itself before any pixel is decoded. Downloaded pictures are
// input, and a few bytes can promise gigabytes, so the size is judged from here.
struct ImageHeader {
    enum class Kind { Png, Jpeg };

    // No texture that the game draws is larger than this on either side.
    static constexpr uint32_t kLargestSide = 4096;

    // Nothing when the file is neither, or its header is cut short or damaged.
    static std::optional<ImageHeader> Read(std::string_view file);
    // Reads only as much of the file as a header takes, and so does not judge the rest of it;
    // nothing when that cannot be read.
    static std::optional<ImageHeader> ReadOfFile(const std::string& path);

    bool FitsInATexture() const;
    // Of its pixels once decoded, four bytes each.
    size_t DecodedBytes() const { return size_t{width} * height * 4; }

    Kind kind = Kind::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

}  // namespace engine
