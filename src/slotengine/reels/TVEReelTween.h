#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"

namespace veltrano {

// Moves a reel of `SlotReels` by the clock: its value falls freely for a while, is then put just
// above its destination, falls past it and bounces back.
// Dormant: the game builds none today; only `SlotReels` makes them.
class TVEReelTween : public engine::Object {
public:
    // Given to the completion callback, in place of the identifier, as the destination is passed.
    static constexpr int kPassedDestination = -1;

    struct Plan {
        const void* target = nullptr;  // Who owns the value; it removes the tween before it dies.
        float* value = nullptr;
        float destination = 0;
        int delayMilliseconds = 0;
        int identifier = 0;
        std::function<void(int identifier)> onUpdate;
        std::function<void(int identifier)> onComplete;
    };

    explicit TVEReelTween(Plan plan);

    void Update();
    bool IsFinished() const { return phase_ == Phase::Finished; }
    const void* target() const { return plan_.target; }

private:
    enum class Phase { Waiting, Falling, Returning, Finished };

    void Fall(float steps);
    void Return(float steps);

    Plan plan_;
    Phase phase_ = Phase::Waiting;
    float velocity_;
    int64_t startTime_;
    int64_t lastTime_;
};

}  // namespace veltrano
