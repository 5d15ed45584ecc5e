#pragma once

#include "engine/app/Touch.h"

namespace engine {

// What the engine drives: entered once, drawn once a frame, and touched between frames.
class Layer : public Object {
public:
    virtual void OnEnter() {}
    virtual void Draw() {}

    virtual void TouchesBegan(const Touches&) {}
    virtual void TouchesMoved(const Touches&) {}
    virtual void TouchesEnded(const Touches&) {}
    virtual void TouchesCancelled(const Touches&) {}

    bool IsTouchEnabled() const { return touchEnabled_; }
    void SetTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

private:
    bool touchEnabled_ = false;
};

}  // namespace engine
