#pragma once

#include <cstdint>

// Random numbers for looks only (confetti, particles, flying coins), seeded from the clock on
// first use. Drawing them never disturbs the generators that decide wins. Main thread only.
namespace engine {

uint32_t arc4random();
// From `low` up to, not including, `high`.
float RandomBetween(float low, float high);

}  // namespace engine
