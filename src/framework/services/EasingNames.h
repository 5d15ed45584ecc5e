/*
 * These strings are the keys that MakeEasing compares with, so a name added here also needs a row
 * in its table, or the lookup returns null.
 */
#pragma once

// The names of the easing curves that a tween can follow.
namespace tolvane {

// Constant speed, with no easing.
inline constexpr char kTweenEaseNone[] = "EaseNone";

// Cubes the share of time. Here and below, In starts slowly, Out is its counterpart that ends
// slowly, and InOut does both.
inline constexpr char kTweenEaseInCubic[] = "EaseInCubic";
inline constexpr char kTweenEaseOutCubic[] = "EaseOutCubic";
inline constexpr char kTweenEaseInOutCubic[] = "EaseInOutCubic";

// Squares it, the gentlest of the powers.
inline constexpr char kTweenEaseInQuad[] = "EaseInQuad";
inline constexpr char kTweenEaseOutQuad[] = "EaseOutQuad";
inline constexpr char kTweenEaseInOutQuad[] = "EaseInOutQuad";

// The fifth power, the steepest.
inline constexpr char kTweenEaseInQuint[] = "EaseInQuint";
inline constexpr char kTweenEaseOutQuint[] = "EaseOutQuint";
inline constexpr char kTweenEaseInOutQuint[] = "EaseInOutQuint";

// Reaches the end value and falls back from it in shrinking hops.
inline constexpr char kTweenEaseInBounce[] = "EaseInBounce";
inline constexpr char kTweenEaseOutBounce[] = "EaseOutBounce";
inline constexpr char kTweenEaseInOutBounce[] = "EaseInOutBounce";

// In first moves a little the wrong way; Out overshoots before settling.
inline constexpr char kTweenEaseInBack[] = "EaseInBack";
inline constexpr char kTweenEaseOutBack[] = "EaseOutBack";
inline constexpr char kTweenEaseInOutBack[] = "EaseInOutBack";

// Doubles its progress at a steady rate.
inline constexpr char kTweenEaseInExpo[] = "EaseInExpo";
inline constexpr char kTweenEaseOutExpo[] = "EaseOutExpo";
inline constexpr char kTweenEaseInOutExpo[] = "EaseInOutExpo";

inline constexpr char kTweenEaseInSine[] = "EaseInSine";
inline constexpr char kTweenEaseOutSine[] = "EaseOutSine";
inline constexpr char kTweenEaseInOutSine[] = "EaseInOutSine";

// Follows a quarter of a circle.
inline constexpr char kTweenEaseInCirc[] = "EaseInCirc";
inline constexpr char kTweenEaseOutCirc[] = "EaseOutCirc";
inline constexpr char kTweenEaseInOutCirc[] = "EaseInOutCirc";

// The fourth power, between cubic and quint.
inline constexpr char kTweenEaseInQuart[] = "EaseInQuart";
inline constexpr char kTweenEaseOutQuart[] = "EaseOutQuart";
inline constexpr char kTweenEaseInOutQuart[] = "EaseInOutQuart";

// Swings around the start value, the end value or both.
inline constexpr char kTweenEaseInElastic[] = "EaseInElastic";
inline constexpr char kTweenEaseOutElastic[] = "EaseOutElastic";
inline constexpr char kTweenEaseInOutElastic[] = "EaseInOutElastic";

}  // namespace tolvane
