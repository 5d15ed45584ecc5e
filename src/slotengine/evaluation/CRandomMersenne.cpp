/*
 * Produces pseudo-random 32-bit words from a state of 624 words and scales them to fractions or
 * integer ranges. Seeding fills the state and marks it as used up, so the first draw regenerates
 * it; each later draw tempers one word until all are spent.
 */
#include "slotengine/evaluation/CRandomMersenne.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kDiscardedOutputs = 37;
constexpr int kTwistDistance = 397;
constexpr uint32_t kTwistMatrix = 0x9908B0DF;
constexpr uint32_t kUpperBit = 0x80000000;
constexpr uint32_t kArraySeed = 19650218;
constexpr uint64_t kOutputCount = uint64_t{1} << 32;

uint32_t Scramble(uint32_t word, uint32_t factor) { return (word ^ (word >> 30)) * factor; }

uint32_t Temper(uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

// Widened before the subtraction, as the full int range has 2^32 values and would overflow an int.
uint64_t IntervalLength(int min, int max) { return int64_t{max} - min + 1; }

}  // namespace

void CRandomMersenne::RandomInit(uint32_t seed) {
    Init0(seed);
    for (int i = 0; i < kDiscardedOutputs; ++i) BRandom();
}

void CRandomMersenne::RandomInitByArray(std::span<const uint32_t> keys) {
    Init0(kArraySeed);
    if (keys.empty()) return;

    int word = 1;
    // Steps through words 1 to 623. After the last one it copies that word into word 0, so that
    // the next round builds on it.
    auto mix = [&](uint32_t factor, uint32_t addend) {
        state_[word] = (state_[word] ^ Scramble(state_[word - 1], factor)) + addend;
        if (++word < kStateWords) return;
        state_.front() = state_.back();
        word = 1;
    };
    // Runs long enough to reach every state word and to use every key, whichever are more; short
    // key lists repeat.
    for (size_t i = 0; i < std::max<size_t>(kStateWords, keys.size()); ++i) {
        const uint32_t key = i % keys.size();
        mix(1664525, keys[key] + key);
    }
    for (int i = 1; i < kStateWords; ++i) mix(1566083941, -word);
    state_.front() = kUpperBit;  // The state must never be all zeros.
}

uint32_t CRandomMersenne::BRandom() {
    if (next_ == kStateWords) Regenerate();
    return Temper(state_[next_++]);
}

double CRandomMersenne::Random() { return BRandom() / static_cast<double>(kOutputCount); }

int CRandomMersenne::IRandom(int min, int max) {
    if (max <= min) return max == min ? min : INT_MIN;
    // For 1 to 6, a fraction of 0.5 gives 1 + 3 = 4.
    return static_cast<int>(min + static_cast<int64_t>(IntervalLength(min, max) * Random()));
}

int CRandomMersenne::IRandomX(int min, int max) {
    if (max <= min) return max == min ? min : INT_MIN;

    // Outputs past the last whole interval would favour the low values, so they are drawn again.
    const uint64_t interval = IntervalLength(min, max);
    // For six values, 2^32 leaves a remainder of 4, so the limit is 4294967292 and the top four
    // outputs are redrawn. For the full int range the limit is 2^32 and nothing is redrawn.
    const uint64_t limit = kOutputCount - kOutputCount % interval;
    uint32_t output = BRandom();
    while (output >= limit) output = BRandom();
    return static_cast<int>(min + static_cast<int64_t>(output % interval));
}

void CRandomMersenne::Init0(uint32_t seed) {
    state_[0] = seed;
    for (int i = 1; i < kStateWords; ++i) state_[i] = Scramble(state_[i - 1], 1812433253) + i;
    // Forces a regeneration before the first output, so raw seed words are never handed out.
    next_ = kStateWords;
}

void CRandomMersenne::Regenerate() {
    // Works in place and in rising order: from word 227 on, the distant word it reads has already
    // been renewed in this pass.
    for (int i = 0; i < kStateWords; ++i) {
        const uint32_t joined =
            (state_[i] & kUpperBit) | (state_[(i + 1) % kStateWords] & ~kUpperBit);
        state_[i] = state_[(i + kTwistDistance) % kStateWords] ^ (joined >> 1) ^
                    (joined & 1 ? kTwistMatrix : 0);
    }
    next_ = 0;
}
