#pragma once

#include "framework/services/TweenObject.h"
#include "framework/services/Tweener.h"

namespace tolvane {

// One value on its way along an easing curve.
class Tween : public engine::Object {
public:
    Tween(engine::Ref<TweenObject> easing, float from, float to, int frames, const void* target,
          TweenFinish finish, TweenUpdate update);

    // One step. Returns true, reporting nothing, once every frame has been reported.
    bool Run();
    void Finish() const;

    const void* target() const { return target_; }
    void SetPaused(bool paused) { paused_ = paused; }

private:
    engine::Ref<TweenObject> easing_;
    float from_;
    float change_;
    int frames_;
    const void* target_;
    TweenFinish finish_;
    TweenUpdate update_;
    int frame_ = 0;
    bool paused_ = false;
};

}  // namespace tolvane
