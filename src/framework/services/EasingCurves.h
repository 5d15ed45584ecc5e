/*
 * Builds the easing classes at compile time from plain functions. A shape is a template argument
 * of Curve, which scales its result to the caller's begin and change; Mirrored and InOut derive
 * further shapes from an ease-in, so most families need just one formula. A shape used with them
 * should run from 0 to 1, or the derived curve misses its ends or jumps in the middle.
 */
#pragma once

#include "framework/services/TweenObject.h"

// The easing curves. Each is a shape: the share of the change that is done when the share `u` of
// the time has passed.
namespace tolvane {
namespace easing {

using Shape = double (*)(double u);

// For whole exponents from 0 up; Power<3>(0.5) is 0.125.
template <int kExponent>
double Power(double u) {
    double power = 1;
    for (int i = 0; i < kExponent; ++i) power *= u;
    return power;
}

double InBack(double u);
double InCirc(double u);
double InSine(double u);
double OutBounce(double u);
double InExpo(double u);
double OutExpo(double u);
double InOutExpo(double u);
double InElastic(double u);
double SlowInElastic(double u);

// Turns an ease-in into an ease-out, and the other way round.
template <Shape kShape>
double Mirrored(double u) {
    // Flips both time and progress: for Power<2> at 0.25 this is 1 - 0.75 squared = 0.4375.
    return 1 - kShape(1 - u);
}

// The ease-in for the first half of the way, its mirror image for the second.
template <Shape kIn>
double InOut(double u) {
    // Each half runs the whole ease-in at double speed and half height. For Power<2>, 0.25 gives
    // 0.125 and 0.75 gives 0.875.
    return u < 0.5 ? kIn(2 * u) / 2 : 1 - kIn(2 - 2 * u) / 2;
}

// Holds no state, since the shape is part of the type.
template <Shape kShape>
class Curve : public TweenObject {
public:
    double CalculatePositionWith(double time, double begin, double change,
                                 double duration) const override {
        // Time and duration share a unit, and the duration must not be 0. Time is not clamped.
        // With Power<2>, begin 10, change 20 and a quarter of the time gone, the result is 10 + 20
        // * 0.0625 = 11.25.
        return begin + change * kShape(time / duration);
    }
};

template <Shape kIn>
using OutCurve = Curve<Mirrored<kIn>>;
template <Shape kIn>
using InOutCurve = Curve<InOut<kIn>>;

}  // namespace easing

class EaseNone : public easing::Curve<easing::Power<1>> {};

class EaseInQuad : public easing::Curve<easing::Power<2>> {};
class EaseOutQuad : public easing::OutCurve<easing::Power<2>> {};
class EaseInOutQuad : public easing::InOutCurve<easing::Power<2>> {};

class EaseInCubic : public easing::Curve<easing::Power<3>> {};
class EaseOutCubic : public easing::OutCurve<easing::Power<3>> {};
class EaseInOutCubic : public easing::InOutCurve<easing::Power<3>> {};

class EaseInQuart : public easing::Curve<easing::Power<4>> {};
class EaseOutQuart : public easing::OutCurve<easing::Power<4>> {};
class EaseInOutQuart : public easing::InOutCurve<easing::Power<4>> {};

class EaseInQuint : public easing::Curve<easing::Power<5>> {};
class EaseOutQuint : public easing::OutCurve<easing::Power<5>> {};
class EaseInOutQuint : public easing::InOutCurve<easing::Power<5>> {};

class EaseInBack : public easing::Curve<easing::InBack> {};
class EaseOutBack : public easing::OutCurve<easing::InBack> {};
class EaseInOutBack : public easing::InOutCurve<easing::InBack> {};

class EaseInCirc : public easing::Curve<easing::InCirc> {};
class EaseOutCirc : public easing::OutCurve<easing::InCirc> {};
class EaseInOutCirc : public easing::InOutCurve<easing::InCirc> {};

class EaseInSine : public easing::Curve<easing::InSine> {};
class EaseOutSine : public easing::OutCurve<easing::InSine> {};
class EaseInOutSine : public easing::InOutCurve<easing::InSine> {};

// The bounce is written as an ease-out, so here the ease-in is the mirrored one.
class EaseInBounce : public easing::Curve<easing::Mirrored<easing::OutBounce>> {};
class EaseOutBounce : public easing::Curve<easing::OutBounce> {};
class EaseInOutBounce : public easing::InOutCurve<easing::Mirrored<easing::OutBounce>> {};

class EaseInExpo : public easing::Curve<easing::InExpo> {};
class EaseOutExpo : public easing::Curve<easing::OutExpo> {};
class EaseInOutExpo : public easing::Curve<easing::InOutExpo> {};

class EaseInElastic : public easing::Curve<easing::InElastic> {};
class EaseOutElastic : public easing::OutCurve<easing::InElastic> {};
// InOut squeezes the shape into half the time, so the longer period keeps the swings from getting
// too quick: 0.45 becomes 0.225 of the whole, where 0.3 would become 0.15.
class EaseInOutElastic : public easing::InOutCurve<easing::SlowInElastic> {};

}  // namespace tolvane
