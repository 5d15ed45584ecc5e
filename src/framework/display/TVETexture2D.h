#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/graphics/Texture2D.h"

namespace tolvane {

// A named handle on one engine texture, from which display objects draw. Most belong to the
// texture cache (see `TextureUse`); one for a picture of its owner's alone can be a plain member.
class TVETexture2D : public engine::Object {
public:
    // Follows a handle without owning it or its texture.
    class Link {
    public:
        Link() = default;
        explicit Link(const TVETexture2D* handle) : slot_(handle ? handle->slot_ : nullptr) {}

        bool isSet() const { return slot_ != nullptr; }
        // Null once the handle is unloaded or gone.
        engine::Texture2D* get() const { return slot_ ? slot_->get() : nullptr; }

    private:
        std::shared_ptr<const engine::Ref<engine::Texture2D>> slot_;
    };

    TVETexture2D() = default;
    explicit TVETexture2D(engine::Ref<engine::Texture2D> texture);
    ~TVETexture2D() override { Unload(); }

    // A missing image is logged and leaves the handle empty.
    void LoadTexture(const std::string& name, const std::string& extension = "png");
    // Shows a texture that was made elsewhere, such as a downloaded icon.
    void SetTexture(engine::Ref<engine::Texture2D> texture);
    void Unload();

    const std::string& GetName() const { return name_; }
    // Null while nothing is loaded.
    engine::Texture2D* GetTexture() const { return slot_->get(); }

    // Masks belong to their scratch objects, and `LoadTexture` takes full paths and logs what is
    // missing, which leaves these four with next to nothing to do.
    void UnloadMaskTexture() const;
    void LoadTextureFromPath(const std::string& /*path*/) {}
    bool CheckIfFileExits(const std::string& /*path*/) const { return false; }
    void ShowWarning() const {}

private:
    using Slot = engine::Ref<engine::Texture2D>;

    std::string name_;
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace tolvane
