#pragma once

#include <cstdint>

#include "engine/app/Layer.h"
#include "framework/services/Observations.h"

namespace tolvane {

// The layer through which the engine drives the framework: it works out the screen metrics,
// runs the frame loop, and feeds touches and pinches to the screen stack.
class TVEGameLayer : public engine::Layer {
public:
    TVEGameLayer();

    void OnEnter() override;
    void Draw() override;
    void TouchesBegan(const engine::Touches& touches) override;
    void TouchesMoved(const engine::Touches& touches) override;
    void TouchesEnded(const engine::Touches& touches) override;
    void TouchesCancelled(const engine::Touches& touches) override { TouchesEnded(touches); }

    bool getShouldResetShader() const { return shouldResetShader_; }
    void setShouldResetShader(bool reset) { shouldResetShader_ = reset; }
    // Returns the design size in pixels.
    virtual engine::Size IdentifyDeviceWithFrame(engine::Size window);
    // Milliseconds since the epoch.
    static int64_t getAbsoluteTime();

protected:
    // Whole window pixels, y upward.
    struct WindowPoint {
        int x;
        int y;
    };
    static WindowPoint InWindow(const engine::Touch& touch);

private:
    static void ResetShader();
    bool IsActive(const engine::Ref<engine::Touch>& touch) const;
    engine::Point PinchMidpoint() const;
    float PinchDistance() const;
    void StepPinch();

    engine::Touches activeTouches_;
    float lastPinchDistance_ = 0;
    bool shouldResetShader_ = false;
    Observations observations_;
};

}  // namespace tolvane
