#include "engine/system/Random.h"

#include <random>

#include "engine/system/Clock.h"

namespace engine {

uint32_t arc4random() {
    static std::mt19937 generator(static_cast<uint32_t>(Clock::Seconds()));
    return static_cast<uint32_t>(generator());
}

float RandomBetween(float low, float high) {
    constexpr int kFloatBits = 24;
    const float fraction =
        static_cast<float>(arc4random() >> (32 - kFloatBits)) / (1 << kFloatBits);
    return low + (high - low) * fraction;
}

}  // namespace engine
