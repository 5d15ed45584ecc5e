// A downloaded picture: whatever its header claims, it decodes to a texture's size at most, or to
// nothing, and never asks for the memory that a vast claim would take.

#include <zlib.h>

#include <algorithm>

#include "engine/graphics/Image.h"
#include "fuzz/harness/Target.h"

namespace {

// The largest side of any texture that the game draws: the asset build's largest page.
constexpr int kLargestSide = 4096;
// The size that the hostile headers claim: gigabytes of pixels.
constexpr uint32_t kVastSide = 16000;

std::string BigEndian(uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16),
            static_cast<char>(number >> 8), static_cast<char>(number)};
}

std::string PngChunk(const std::string& type, const std::string& content) {
    const std::string checked = type + content;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size());
    return BigEndian(content.size()) + checked + BigEndian(crc);
}

// A sound file, but for its size: one row of its pixels is all that it holds.
std::string PngClaiming(uint32_t width, uint32_t height) {
    const std::string row(1 + 4 * 16, '\0');
    std::string packed(compressBound(row.size()), '\0');
    uLongf length = packed.size();
    compress(reinterpret_cast<Bytef*>(packed.data()), &length,
             reinterpret_cast<const Bytef*>(row.data()), row.size());
    packed.resize(length);
    const std::string header = BigEndian(width) + BigEndian(height) + "\x08\x06\x00\x00\x00";
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", packed) +
           PngChunk("IEND", "");
}

// The height and width of a JPEG's frame lie 5 bytes into its start-of-frame segment.
std::string JpegClaiming(std::string jpeg, uint16_t width, uint16_t height) {
    for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
        const auto marker = static_cast<uint8_t>(jpeg[at + 1]);
        if (jpeg[at] != '\xff' || marker < 0xc0 || marker > 0xc2) continue;
        jpeg.replace(at + 5, 4, BigEndian(uint32_t{height} << 16 | width));
        break;
    }
    return jpeg;
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    const std::string jpeg = Packaged("MGIntroSceneBg-hd.jpg");
    return {Packaged("MinigameGlowEffect.png"), jpeg, PngClaiming(16, 1),
            PngClaiming(kVastSide, kVastSide), JpegClaiming(jpeg, kVastSide, kVastSide)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<engine::Image> image = engine::Image::Decode(fuzz::Text(data, size));
    if (!image) return 0;
    EXPECT_LE(std::max(image->width(), image->height()), kLargestSide);
    EXPECT_EQ(image->bytes().size(), size_t{4} * image->width() * image->height());
    return 0;
}
