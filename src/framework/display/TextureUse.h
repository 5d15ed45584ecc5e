#pragma once

#include <string>

#include "framework/display/TVETexture2D.h"

namespace tolvane {

// One use of a cached texture, given back exactly once: on `Release`, on assignment, or when this
// handle dies.
//
//     TextureUse popups_ = TextureUse::WithSheet("popups");
class TextureUse {
public:
    TextureUse() = default;
    explicit TextureUse(const std::string& name, bool skipHalfSize = false,
                        const std::string& extension = "png");
    // Also loads the sprite sheet of the same name, which stays loaded.
    static TextureUse WithSheet(const std::string& name, bool skipHalfSize = false,
                                const std::string& extension = "png");

    TextureUse(TextureUse&&) noexcept = default;
    TextureUse& operator=(TextureUse&& other) noexcept;
    ~TextureUse() { Release(); }

    void Release();

    // Null when no use is held.
    TVETexture2D* get() const { return handle_.get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    engine::Ref<TVETexture2D> handle_;
};

}  // namespace tolvane
