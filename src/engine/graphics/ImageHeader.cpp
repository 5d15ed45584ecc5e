#include "engine/graphics/ImageHeader.h"

#include "engine/files/FileUtils.h"

namespace engine {
namespace {

// Enough of a file for a PNG's header, and for most JPEGs'; a JPEG's may come after long metadata.
constexpr size_t kFirstBytes = size_t{4} << 10;
constexpr size_t kHeaderBytes = size_t{64} << 10;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegStart = "\xff\xd8";

// Big-endian, as both formats write their numbers. Nothing when the file is too short.
std::optional<uint32_t> NumberAt(std::string_view file, size_t offset, size_t bytes) {
    if (offset > file.size() || file.size() - offset < bytes) return std::nullopt;
    uint32_t number = 0;
    for (const char byte : file.substr(offset, bytes)) {
        number = number << 8 | static_cast<uint8_t>(byte);
    }
    return number;
}

// Each chunk, up to the last, lies within the file. A decoder would otherwise go on reading what a
// chunk's length promises, long after the file has ended.
bool ChunksEndWithin(std::string_view file) {
    constexpr size_t kFraming = 12;  // The length, the type and the checksum.
    for (size_t at = kPngSignature.size(); file.size() - at >= kFraming;) {
        const uint32_t length = *NumberAt(file, at, 4);
        if (length > file.size() - at - kFraming) return false;
        if (file.substr(at + 4, 4) == "IEND") return true;
        at += kFraming + length;
    }
    return false;
}

// The first chunk is always the header: its length, "IHDR", the width and the height.
std::optional<ImageHeader> ReadPngHeader(std::string_view start) {
    constexpr size_t kChunkType = 12;
    constexpr size_t kWidth = 16;
    constexpr size_t kHeight = 20;
    if (start.size() < kChunkType + 4 || start.substr(kChunkType, 4) != "IHDR") return std::nullopt;
    const auto width = NumberAt(start, kWidth, 4);
    const auto height = NumberAt(start, kHeight, 4);
    if (!width || !height) return std::nullopt;
    return ImageHeader{ImageHeader::Kind::Png, *width, *height};
}

std::optional<ImageHeader> ReadPng(std::string_view file) {
    return ChunksEndWithin(file) ? ReadPngHeader(file) : std::nullopt;
}

bool StandsAlone(uint8_t marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7); }

// Every start-of-frame marker but the three that share its range with other tables.
bool StartsAFrame(uint8_t marker) {
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the segments to the frame header, which holds the size. Whatever a decoder would have to
// skip or guess at (stray bytes, the scan before the frame, the end of the image) is refused.
std::optional<ImageHeader> ReadJpeg(std::string_view file) {
    constexpr uint8_t kFill = 0xff;
    constexpr uint8_t kStartOfImage = 0xd8;
    constexpr uint8_t kEndOfImage = 0xd9;
    constexpr uint8_t kStartOfScan = 0xda;
    size_t at = kJpegStart.size();
    while (true) {
        if (NumberAt(file, at, 1) != kFill) return std::nullopt;
        while (NumberAt(file, at, 1) == kFill) ++at;
        const auto marker = NumberAt(file, at++, 1);
        if (!marker || *marker == 0 || *marker == kStartOfImage || *marker == kEndOfImage ||
            *marker == kStartOfScan) {
            return std::nullopt;
        }
        if (StandsAlone(*marker)) continue;

        const auto length = NumberAt(file, at, 2);
        if (!length || *length < 2) return std::nullopt;
        if (StartsAFrame(*marker)) {
            // The length, the sample precision, then the height and the width.
            const auto height = NumberAt(file, at + 3, 2);
            const auto width = NumberAt(file, at + 5, 2);
            if (!width || !height) return std::nullopt;
            return ImageHeader{ImageHeader::Kind::Jpeg, *width, *height};
        }
        at += *length;
    }
}

}  // namespace

std::optional<ImageHeader> ImageHeader::Read(std::string_view file) {
    if (file.starts_with(kPngSignature)) return ReadPng(file);
    if (file.starts_with(kJpegStart)) return ReadJpeg(file);
    return std::nullopt;
}

std::optional<ImageHeader> ImageHeader::ReadOfFile(const std::string& path) {
    for (const size_t bytes : {kFirstBytes, kHeaderBytes}) {
        const std::optional<std::string> start = FileUtils::ReadStart(path, bytes);
        if (!start) return std::nullopt;
        // Only the header is read of a PNG here: the rest is judged once the whole file is decoded.
        if (start->starts_with(kPngSignature)) return ReadPngHeader(*start);
        if (!start->starts_with(kJpegStart)) return std::nullopt;
        const std::optional<ImageHeader> header = ReadJpeg(*start);
        if (header || start->size() < bytes) return header;
    }
    return std::nullopt;
}

bool ImageHeader::FitsInATexture() const {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

}  // namespace engine
