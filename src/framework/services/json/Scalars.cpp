/*
 * Converts numbers to integers within range, and gives each leaf its visit and its copy.
 */
#include "framework/services/json/Scalars.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "framework/services/json/Visitor.h"

namespace TVEJson {

int Number::AsInt() const {
    // Clamping in 64 bits comes before narrowing: 3e9 gives 2147483647.
    return static_cast<int>(std::clamp<int64_t>(AsInt64(), INT_MIN, INT_MAX));
}

int64_t Number::AsInt64() const {
    constexpr double kLimit = 0x1p63;
    if (std::isnan(value_)) return 0;
    // 2^63 itself does not fit, so the upper test includes it; -2^63 does fit, so `max` is enough
    // below. The cast drops the fraction: -2.7 gives -2.
    return value_ >= kLimit ? INT64_MAX : static_cast<int64_t>(std::max(value_, -kLimit));
}

// Repeated in each class because the type of `*this` selects the `visit` overload.
bool String::traverse(Visitor& visitor) const { return visitor.visit(*this); }
bool Number::traverse(Visitor& visitor) const { return visitor.visit(*this); }
bool Boolean::traverse(Visitor& visitor) const { return visitor.visit(*this); }
bool Null::traverse(Visitor& visitor) const { return visitor.visit(*this); }

std::unique_ptr<Value> String::clone() const { return std::make_unique<String>(text_); }
std::unique_ptr<Value> Number::clone() const { return std::make_unique<Number>(value_); }
std::unique_ptr<Value> Boolean::clone() const { return std::make_unique<Boolean>(value_); }
std::unique_ptr<Value> Null::clone() const { return std::make_unique<Null>(); }

}  // namespace TVEJson
