#pragma once

namespace veltrano {

// How one reel moves: it speeds up, runs down past its target, turns back and snaps into place.
class ReelMotion {
public:
    ReelMotion() = default;

    void Start(float position, float target) { *this = {position, target, Phase::Running}; }
    void RestAt(float target) { *this = {target, target, Phase::Stopped}; }

    // One frame. `haste` multiplies every limit. A reel speeds up only while it is `driven`.
    void Step(float haste, bool driven);
    void Drop(float distance) { position_ -= distance; }

    float position() const { return position_; }
    float target() const { return target_; }
    bool IsAccelerating() const { return acceleration_ > 0; }
    bool IsRunning() const { return phase_ == Phase::Running; }
    bool IsStopped() const { return phase_ == Phase::Stopped; }

private:
    enum class Phase { Running, Settling, Stopped };

    ReelMotion(float position, float target, Phase phase)
        : position_(position), target_(target), phase_(phase) {}

    void Run(float haste, bool driven);
    void SpeedUp(float haste);
    void Settle(float haste);

    float position_ = 0;
    float target_ = 0;
    Phase phase_ = Phase::Stopped;
    float speed_ = 0;  // Downward, in points a frame.
    float acceleration_ = 0;
};

}  // namespace veltrano
