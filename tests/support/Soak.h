#pragma once

#include <cstdlib>

// The random tests are short and seeded. For a long run, set VIROD_SOAK to how many times as long
// it should be, and VIROD_SEED to another seed.
namespace test::soak {

inline int Setting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 1;
}

inline int Length() { return Setting("VIROD_SOAK"); }
inline int Seed() { return Setting("VIROD_SEED"); }

}  // namespace test::soak
