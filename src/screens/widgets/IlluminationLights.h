#pragma once

#include <array>

#include "popups/kit/Picture.h"

namespace slots {

enum class lightPatterns { AllLit = 1, EveryOtherLit, EveryOtherRunning, FadingTrail, SolidTrail };

// A ring of bulbs around the screen. Each frame of the bulb's animation lies one place further
// round, so an animated bulb runs along the ring. Its sheet must be loaded.
class IlluminationLights : public engine::Object {
public:
    static constexpr int kBulbCount = 62;

    IlluminationLights();

    void SetPattern(lightPatterns pattern);
    // In places a frame.
    void SetSpeed(float speed);
    void SetTrailingLightsNumber(int count);
    void InitFadeTrail();

    void Update() {}
    void Draw();

    const tolvane::TVEBasicObject& Bulb(int index) const { return bulbs_[index]; }

private:
    void PlaceBulbs(int count, bool running);
    bool IsLit(int bulb) const;

    std::array<Picture, kBulbCount> bulbs_;
    lightPatterns pattern_ = lightPatterns::AllLit;
    int trail_ = kBulbCount;
};

}  // namespace slots
