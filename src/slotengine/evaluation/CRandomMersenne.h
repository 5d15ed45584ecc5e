#pragma once

#include <array>
#include <cstdint>
#include <span>

// The MT19937 Mersenne twister, with an integer draw that favours no value.
class CRandomMersenne {
public:
    explicit CRandomMersenne(uint32_t seed) { RandomInit(seed); }

    // Seeds the standard way and then discards the first outputs.
    void RandomInit(uint32_t seed);
    void RandomInitByArray(std::span<const uint32_t> keys);

    uint32_t BRandom();
    // From 0 up to, not including, 1.
    double Random();
    // Both draw from `min` to `max` inclusive, and give the lowest int for an inverted range.
    // Only `IRandomX` is exactly uniform.
    int IRandom(int min, int max);
    int IRandomX(int min, int max);

private:
    static constexpr int kStateWords = 624;

    void Init0(uint32_t seed);
    void Regenerate();

    std::array<uint32_t, kStateWords> state_;
    int next_ = kStateWords;
};
