/*
 * Makes GL textures from pixels or files and rebuilds them after a lost context. `Create` makes
 * and sets up the name, then `Upload` gives it pixels, with a stand-by of one pixel for an image
 * that GL cannot take. `path_` decides where the pixels come back from: the file when it is set,
 * else `image_`. Calls that change pixels flush the waiting quads first, since those may still
 * sample the old ones.
 */
#include "engine/graphics/Texture2D.h"

#include <GLES2/gl2.h>

#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/GlState.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/TexturePool.h"
#include "engine/system/Log.h"

namespace engine {
namespace {

bool FitsInATexture(const Image& image) {
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (image.width() <= limit && image.height() <= limit) return true;
    LogFailure("An image of %d x %d is too large for a texture", image.width(), image.height());
    return false;
}

}  // namespace

Texture2D::Texture2D(Image image) : image_(std::move(image)) {
    Create();
    Upload(image_);
}

Texture2D::~Texture2D() {
    if (name_ != 0) GlState::DeleteTexture(name_);
    if (!path_.empty()) DecodeAhead::Forget(path_);
}

// Tries the cheapest source first: a pooled texture, one filled ahead, pixels decoded ahead, and
// last the file itself.
Ref<Texture2D> Texture2D::FromFile(const std::string& path) {
    TexturePool::Kept kept = TexturePool::Take(path);
    if (kept.texture) return std::move(kept.texture);
    // What the pool asked for ahead is held by `kept` until it is taken here.
    if (Ref<Texture2D> filled = DecodeAhead::TakeTexture(path)) return filled;
    FileStamp stamp;
    std::optional<Image> image = DecodeAhead::Take(path, &stamp);
    if (!image) {
        // Before reading, so that a file changed meanwhile is not taken for this one.
        stamp = FileUtils::StampOf(path);
        image = Image::Load(path);
    }
    if (!image) return nullptr;
    auto texture = MakeRef<Texture2D>(std::move(*image));
    // The path replaces the pixels as the way back, so memory does not hold them twice.
    texture->image_ = {};
    texture->path_ = path;
    texture->stamp_ = stamp;
    return texture;
}

Ref<Texture2D> Texture2D::ToBeFilled(const Image& image, const std::string& path,
                                     const FileStamp& stamp) {
    if (!FitsInATexture(image)) return nullptr;
    // The empty image gives a texture of one pixel and leaves it bound; the `glTexImage2D` below
    // relies on that binding to give it its real size.
    auto texture = MakeRef<Texture2D>(Image());
    texture->path_ = path;
    texture->stamp_ = stamp;
    texture->width_ = image.width();
    texture->height_ = image.height();
    texture->bytesPerTexel_ = image.bytesPerPixel();
    const GLenum format = image.format() == Image::Format::Rgba ? GL_RGBA : GL_ALPHA;
    // Null reserves the storage without defining its contents, so the rows must be filled before
    // the texture is drawn.
    glTexImage2D(GL_TEXTURE_2D, 0, format, image.width(), image.height(), 0, format,
                 GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

// The image must have the width and format that the texture was made with, and the rows must lie
// within its height.
void Texture2D::FillRows(const Image& image, int first, int count) {
    const GLenum format = image.format() == Image::Format::Rgba ? GL_RGBA : GL_ALPHA;
    Quad::Flush();
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, width_, count, format, GL_UNSIGNED_BYTE,
                    image.pixel(0, first));
}

void Texture2D::Replace(Image image) {
    image_ = std::move(image);
    // Without a path, `Restore` uploads `image_` instead of the file, and `TexturePool` does not
    // keep the texture.
    path_.clear();
    Upload(image_);
}

void Texture2D::Bind(unsigned unit) const { GlState::BindTexture(name_, unit); }

void Texture2D::Restore() {
    // The old name died with its context, so it is overwritten, not deleted.
    Create();
    if (path_.empty()) {
        Upload(image_);
    } else {
        stamp_ = FileUtils::StampOf(path_);
        // A file that can no longer be read becomes an empty image, which `Upload` turns into one
        // pixel.
        Upload(Image::Load(path_).value_or(Image()));
    }
}

void Texture2D::Create() {
    glGenTextures(1, &name_);
    Bind();
    // GL's default minifying filter needs mipmaps, and without them the texture would be
    // incomplete. OpenGL ES 2 also asks for clamping when a side is not a power of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture2D::Upload(const Image& image) {
    // GL would draw a texture without pixels in opaque black.
    if (image.bytes().empty() || !FitsInATexture(image)) return UploadPixels(Image(1, 1));
    UploadPixels(image);
}

void Texture2D::UploadPixels(const Image& image) {
    width_ = image.width();
    height_ = image.height();
    bytesPerTexel_ = image.bytesPerPixel();
    const GLenum format = image.format() == Image::Format::Rgba ? GL_RGBA : GL_ALPHA;
    Quad::Flush();
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, format, width_, height_, 0, format, GL_UNSIGNED_BYTE,
                 image.bytes().data());
}

}  // namespace engine
