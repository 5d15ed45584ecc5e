#pragma once

namespace tolvane {

// Where a display object stands in its frame animation, and how it goes on from there.
struct FrameCycle {
    static constexpr int kEndless = -1;

    bool animated = false;
    bool paused = false;
    bool reverse = false;
    float current = 0;
    float count = 1;  // The cycle runs from `start` up to, not including, this frame.
    float speed = 0;  // Frames for each step.
    int start = 0;
    int loops = 0;
    int loopLimit = kEndless;  // Repeats: 0 plays the cycle once, 1 twice.

    bool IsRunning() const { return animated && !paused; }
    void Step();
    // While animated, a frame just outside the cycle wraps around into it.
    void Seek(float frame);

private:
    bool WrapAround();
};

}  // namespace tolvane
