/*
 * Holds the curve formulas that are more than a plain power, and the table that turns a curve's
 * name into a new tween object. The formulas take the share of time from 0 to 1 and return the
 * share of the change, which may leave that range on the way. The header's templates wrap them
 * into the classes that the table creates.
 */
#include "framework/services/EasingCurves.h"

#include <cmath>
#include <numbers>

#include "framework/services/EasingNames.h"

namespace tolvane {
namespace easing {
namespace {

using std::numbers::pi;

// An exponential never reaches 0; this is about what is left of it, and is taken off.
constexpr double kExpoRest = 0.001;

// Doubles with every tenth of the time, from 2^-10, about 0.001, at 0 to exactly 1 at 1.
double Growth(double u) { return std::exp2(10 * (u - 1)); }

double Spring(double u, double period) {
    // The ends are returned as they are, since at 0 the growth has not quite vanished.
    if (u == 0 || u == 1) return u;
    return Growth(u) * std::cos((u - 1) * 2 * pi / period);
}

}  // namespace

// Pulls back before it advances: negative up to u = 0.5, and lowest at u = 1/3 with -1/27.
double InBack(double u) { return u * u * (2 * u - 1); }

double InCirc(double u) { return 1 - std::sqrt(1 - u * u); }

// Written with the sine, which unlike the cosine of a right angle is exact at both ends.
double InSine(double u) { return 1 - std::sin((1 - u) * pi / 2); }

double OutBounce(double u) {
    // A fall of length 1, then hops of 1, 1/2 and 1/4, each a quarter as high as the one before.
    const double time = u * 2.75;
    // A parabola with its turning point at time `top`, where it is `height` short of 1. At u = 0.5
    // the time is 1.375, in the second piece: 0.125 squared + 1 - 0.25 = 0.766.
    const auto hop = [time](double top, double height) {
        return Power<2>(time - top) + 1 - height;
    };
    if (time < 1) return hop(0, 1);
    if (time < 2) return hop(1.5, 1.0 / 4);
    if (time < 2.5) return hop(2.25, 1.0 / 16);
    return hop(2.625, 1.0 / 64);
}

double InExpo(double u) { return u == 0 ? 0 : Growth(u) - kExpoRest; }

// The factor stretches the curve to make up for the rest that the growth leaves near the end; u =
// 1 is answered exactly.
double OutExpo(double u) { return u == 1 ? 1 : (1 + kExpoRest) * (1 - Growth(1 - u)); }

double InOutExpo(double u) {
    if (u < 0.5) return InExpo(2 * u) / 2;
    // At u = 0.75 the growth is 2^-5, so this gives 1.0005 * (1 - 0.03125 / 2), about 0.985.
    return u == 1 ? 1 : (1 + kExpoRest / 2) * (1 - Growth(2 - 2 * u) / 2);
}

double InElastic(double u) { return Spring(u, 0.3); }

double SlowInElastic(double u) { return Spring(u, 0.45); }

}  // namespace easing

namespace {

// Gives the constructors of all curves one function type, so that one table can hold them.
template <typename Curve>
engine::Ref<TweenObject> Make() {
    return engine::MakeRef<Curve>();
}

constexpr std::pair<std::string_view, engine::Ref<TweenObject> (*)()> kCurves[] = {
    {kTweenEaseNone, Make<EaseNone>},
    {kTweenEaseInCubic, Make<EaseInCubic>},
    {kTweenEaseOutCubic, Make<EaseOutCubic>},
    {kTweenEaseInOutCubic, Make<EaseInOutCubic>},
    {kTweenEaseInQuad, Make<EaseInQuad>},
    {kTweenEaseOutQuad, Make<EaseOutQuad>},
    {kTweenEaseInOutQuad, Make<EaseInOutQuad>},
    {kTweenEaseInQuint, Make<EaseInQuint>},
    {kTweenEaseOutQuint, Make<EaseOutQuint>},
    {kTweenEaseInOutQuint, Make<EaseInOutQuint>},
    {kTweenEaseInBounce, Make<EaseInBounce>},
    {kTweenEaseOutBounce, Make<EaseOutBounce>},
    {kTweenEaseInOutBounce, Make<EaseInOutBounce>},
    {kTweenEaseInBack, Make<EaseInBack>},
    {kTweenEaseOutBack, Make<EaseOutBack>},
    {kTweenEaseInOutBack, Make<EaseInOutBack>},
    {kTweenEaseInExpo, Make<EaseInExpo>},
    {kTweenEaseOutExpo, Make<EaseOutExpo>},
    {kTweenEaseInOutExpo, Make<EaseInOutExpo>},
    {kTweenEaseInSine, Make<EaseInSine>},
    {kTweenEaseOutSine, Make<EaseOutSine>},
    {kTweenEaseInOutSine, Make<EaseInOutSine>},
    {kTweenEaseInCirc, Make<EaseInCirc>},
    {kTweenEaseOutCirc, Make<EaseOutCirc>},
    {kTweenEaseInOutCirc, Make<EaseInOutCirc>},
    {kTweenEaseInQuart, Make<EaseInQuart>},
    {kTweenEaseOutQuart, Make<EaseOutQuart>},
    {kTweenEaseInOutQuart, Make<EaseInOutQuart>},
    {kTweenEaseInElastic, Make<EaseInElastic>},
    {kTweenEaseOutElastic, Make<EaseOutElastic>},
    {kTweenEaseInOutElastic, Make<EaseInOutElastic>},
};

}  // namespace

// The name must match exactly, case included. Each call makes a new object, and an unknown name
// gives null, which the caller must expect.
engine::Ref<TweenObject> MakeEasing(std::string_view name) {
    for (const auto& [curveName, make] : kCurves) {
        if (curveName == name) return make();
    }
    return nullptr;
}

}  // namespace tolvane
