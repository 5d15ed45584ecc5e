#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/GpuResource.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ShaderProgram.h"

namespace engine {

// An image in the GL context, filtered linearly and clamped to its edges. It is exactly as large
// as the image, so its texture coordinates run from 0 to 1.
class Texture2D : public GpuResource {
public:
    // Keeps the pixels, to come back from them after a lost context.
    explicit Texture2D(Image image);
    ~Texture2D() override;

    // Keeps only the path, and reads the file again after a lost context. Takes the texture that
    // `TexturePool` keeps of the file or the pixels that `DecodeAhead` has ready. Null when the
    // file is missing or damaged, which is logged.
    static Ref<Texture2D> FromFile(const std::string& path);

    // A texture as large as the image, whose pixels `FillRows` give, and which reads the file at
    // `path` after a lost context; `stamp` is the file's as it was read. Null, with a log line,
    // for an image too large for GL.
    static Ref<Texture2D> ToBeFilled(const Image& image, const std::string& path,
                                     const FileStamp& stamp);
    // Rows of an image of the texture's size, counted from the top.
    void FillRows(const Image& image, int first, int count);

    // Shows other pixels, of any size, under the same GL name.
    void Replace(Image image);
    void Bind(unsigned unit = 0) const;

    unsigned name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    size_t texelBytes() const { return static_cast<size_t>(width_) * height_ * bytesPerTexel_; }

    // The file it shows, as it was when read; empty for pixels of other origin, such as replaced
    // ones.
    const std::string& path() const { return path_; }
    const FileStamp& stamp() const { return stamp_; }

    // For one that nobody draws any more: its GL name died with a lost context and is not to be
    // deleted, since in the new context that number belongs to another.
    void LoseName() { name_ = 0; }

    // The program that the texture is drawn with; null until somebody chooses one.
    ShaderProgram* shaderProgram() const { return program_.get(); }
    void SetShaderProgram(ShaderProgram* program) {
        if (program_ != program) program_ = Ref<ShaderProgram>(program);
    }

private:
    void Restore() override;
    void Create();
    void Upload(const Image& image);
    void UploadPixels(const Image& image);

    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    int bytesPerTexel_ = 4;
    Image image_;
    std::string path_;
    FileStamp stamp_;
    Ref<ShaderProgram> program_;
};

}  // namespace engine
