#pragma once

#include "popups/kit/Picture.h"

namespace slots {

// A picture that belongs to no sheet, such as a downloaded icon. It owns its texture.
class LoosePicture : public Picture {
public:
    // Shows the whole texture at two texels to a point; null shows nothing.
    void SetImage(const engine::Ref<engine::Texture2D>& image) {
        texture_.SetTexture(image);
        if (image) InitializeSimple(0, 0, image->width() / 2, image->height() / 2, &texture_);
    }
    bool HasImage() const { return texture_.GetTexture() != nullptr; }

private:
    tolvane::TVETexture2D texture_;
};

}  // namespace slots
