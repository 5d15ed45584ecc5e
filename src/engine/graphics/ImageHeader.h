#pragma once

#include <cstdint>
#include <optional>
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

    bool FitsInATexture() const;

    Kind kind = Kind::Png;
    uint32_t width = 0;
    uint32_t height = 0;
};

}  // namespace engine
