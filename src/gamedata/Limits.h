#pragma once

#include <algorithm>
#include <cstdint>

// What a number from the server or from a machine's files is held to. Each range is far wider than
// a real game needs, and narrow enough that no sum or product of such numbers overflows.
namespace slots::limits {

template <typename Number>
struct Range {
    Number lowest;
    Number highest;

    Number Hold(Number number) const { return std::clamp(number, lowest, highest); }
};

inline constexpr Range<int64_t> kBalance{-1'000'000'000'000'000'000, 1'000'000'000'000'000'000};
// A reward or a price.
inline constexpr Range<int64_t> kCoins{0, 1'000'000'000'000};

inline constexpr Range<int> kBetPerLine{1, 10'000'000};
inline constexpr Range<int> kLines{1, 100};
// For each coin bet.
inline constexpr Range<int> kPay{0, 1'000'000};
inline constexpr Range<int> kFreeSpins{0, 1000};
inline constexpr Range<int> kLevel{0, 10'000};

}  // namespace slots::limits
