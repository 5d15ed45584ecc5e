/*
 * Turns PNG and JPEG files into premultiplied RGBA pixels, and back into straight alpha for
 * saving. `Load` reads a file and logs what goes wrong, while `Decode` stays silent and leaves the
 * reason in SDL's error text, where `Load` picks it up. Decoding checks the header first, then
 * lets SDL_image decode, converts to RGBA if needed, and premultiplies into the image's own bytes.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/files/FileUtils.h"
#include "engine/graphics/ImageHeader.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

// Place of the alpha byte in a pixel, after red, green and blue.
constexpr int kAlpha = 3;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// Told from the header, since a small download can claim gigabytes of pixels.
Surface DecodeAsRgba(const std::string& file) {
    const std::optional<ImageHeader> header = ImageHeader::Read(file);
    if (!header) {
        SDL_SetError("it is neither a PNG nor a JPEG");
        return Own(nullptr);
    }
    if (!header->FitsInATexture()) {
        SDL_SetError("its %u x %u pixels are more than any texture", header->width, header->height);
        return Own(nullptr);
    }
    // The stream reads straight from the string's memory, so `file` must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return Own(nullptr);
    const bool jpeg = header->kind == ImageHeader::Kind::Jpeg;
    Surface decoded = Own(jpeg ? IMG_LoadJPG_RW(stream) : IMG_LoadPNG_RW(stream));
    // The format-specific loaders leave the stream open, also when they fail.
    SDL_RWclose(stream);
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    // JPEGs, palettes and the like arrive in other layouts; after this, four bytes per pixel can
    // be relied on.
    return Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void Unpremultiply(std::span<uint8_t> bytes) {
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + kAlpha];
        // Alpha 0 cannot be divided by and has no colour to recover; at 255 both forms are equal.
        if (alpha == 0 || alpha == 255) continue;
        for (uint8_t& channel : bytes.subspan(pixel, 3)) {
            // Half of alpha is added to round to nearest: 64 at alpha 128 gives (16320 + 64) / 128
            // = 128. A channel larger than its alpha would exceed 255, hence the limit.
            channel = std::min(255, (channel * 255 + alpha / 2) / alpha);
        }
    }
}

}  // namespace

Image::Image(int width, int height, Format format, uint8_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
    // The index of the row just past the last is the size of the whole buffer. Negative sizes were
    // raised to 0 and give an empty image.
    bytes_.assign(IndexOf(0, height_), fill);
}

std::optional<Image> Image::Load(const std::string& path) {
    const std::optional<std::string> file = FileUtils::ReadFile(path);
    if (!file) {
        LogMissingAsset("image", path);
        return std::nullopt;
    }
    std::optional<Image> image = Decode(*file);
    if (!image) LogFailure("Cannot decode the image %s: %s", path.c_str(), IMG_GetError());
    return image;
}

std::optional<Image> Image::Decode(const std::string& file) {
    const Surface surface = DecodeAsRgba(file);
    if (!surface) return std::nullopt;
    Image image(surface->w, surface->h);
    // SDL premultiplies only BGRA, but treats red and blue alike, so RGBA can pass for it.
    SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_BGRA32, surface->pixels,
                         surface->pitch, SDL_PIXELFORMAT_BGRA32, image.bytes_.data(),
                         surface->w * image.bytesPerPixel());
    return image;
}

bool Image::SavePng(const std::string& path) const {
    // Works on a copy, so the image itself stays premultiplied.
    std::vector<uint8_t> straight = bytes_;
    Unpremultiply(straight);
    // The surface borrows these pixels rather than copying them, so `straight` is declared first
    // and outlives it.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), width_, height_, 32, width_ * bytesPerPixel(), SDL_PIXELFORMAT_RGBA32));
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    LogFailure("Cannot save the image %s: %s", path.c_str(), IMG_GetError());
    return false;
}

Image Image::AtHalfSize() const {
    // Odd sizes round up, so 5 x 3 becomes 3 x 2 and no edge pixel is lost.
    Image half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int row = 0; row < half.height_; ++row) {
        const int upper = 2 * row;
        const int lower = std::min(upper + 1, height_ - 1);
        for (int column = 0; column < half.width_; ++column) {
            const int left = 2 * column;
            // At an odd edge the last pixel stands in for its missing neighbour: in a width of 5,
            // column 2 takes pixel 4 twice.
            const int right = std::min(left + 1, width_ - 1);
            for (int channel = 0; channel <= kAlpha; ++channel) {
                const int sum = pixel(left, upper)[channel] + pixel(right, upper)[channel] +
                                pixel(left, lower)[channel] + pixel(right, lower)[channel];
                // Adding 2 rounds to nearest, so a sum of 10 gives 3. Since colours are
                // premultiplied, fully transparent pixels add no colour of their own to the
                // average.
                half.pixel(column, row)[channel] = (sum + 2) / 4;
            }
        }
    }
    return half;
}

}  // namespace engine
