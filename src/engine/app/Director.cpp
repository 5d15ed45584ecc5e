#include "engine/app/Director.h"

#include "engine/core/AutoreleasePool.h"
#include "engine/graphics/Graphics.h"

namespace engine {

Director& Director::Instance() {
    static auto* director = new Director;
    return *director;
}

void Director::SetView(GLView& view) {
    view_ = &view;
    const Size size = view.FrameSize();
    Graphics::SetUp(static_cast<int>(size.width), static_cast<int>(size.height));
}

void Director::RunScene(Ref<Scene> scene) {
    scene_ = std::move(scene);
    scene_->OnEnter();
}

void Director::DrawFrame() {
    if (!scene_ || !animating_) return;
    Graphics::BeginFrame();
    scene_->Draw();
    Graphics::EndFrame();
    AutoreleasePool::Drain();
}

void Director::HandleTouches(TouchPhase phase, const std::vector<Pointer>& pointers) {
    // A finger that was down before the pause may still be lifted, or it would stay down for ever.
    if (!scene_ || !view_ || (paused_ && phase == TouchPhase::Began)) return;
    const Touches touches = view_->Track(phase, pointers);
    if (!touches.empty()) scene_->HandleTouches(phase, touches);
}

}  // namespace engine
