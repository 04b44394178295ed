/*
 * Turns a time fraction into eased progress through one entry point, Evaluate, which pins both
 * ends, fills in default shape parameters and then switches on the curve. The sine, polynomial,
 * exponential, circular and back families are written only as In curves, and the Out and InOut
 * templates derive the other two forms from them. Bounce is written as its Out form and flipped to
 * get the In curve, while Elastic carries its own three forms. No state is kept between calls.
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/math/Vector.h"

namespace sw::tween {
namespace {

constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of equal steepness; each branch moves t to the centre of its arc and adds the
// height of that arc's lowest point. Neighbouring arcs meet at 1 because d * d equals n: the first
// ends at n / (d * d) = 1, and the second at n * (0.5 / d)^2 + 0.75 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A decaying sine wave. An amplitude above 1 swings further; its phase shift keeps the ends
// at 0 and 1. With amplitude 1 the Out and InOut forms mirror the In form.
struct Elastic {
    float a, s, period;
    Elastic(float amplitude, float p) : a(amplitude), period(p) {
        // asin(1 / a) has no result for an amplitude below 1, so smaller values are raised to 1.
        // At exactly 1 both branches agree, since asin(1) is a quarter turn and gives s = p / 4.
        if (a < 1) {
            a = 1;
            s = p / 4;
        } else {
            s = p / kTwoPi * std::asin(1 / a);
        }
    }
    // The shift s makes Wave(0) equal -1, which is what brings In to 1 at its end and Out to 0 at
    // its start. fabs makes the wave fade in both directions, as In passes times from -1 to 0.
    float Wave(float t) const {
        return a * std::exp2(-10 * std::fabs(t)) * std::sin((t - s) * kTwoPi / period);
    }
    float In(float t) const { return -Wave(t - 1); }
    float Out(float t) const { return 1 + Wave(t); }
    float InOut(float t) const {
        // Time is stretched to -1..1, and both halves give 0.5 where they meet at t = 0.
        t = 2 * t - 1;
        return t < 0 ? -Wave(t) / 2 : 1 + Wave(t) / 2;
    }
};

float InBack(float t, float s) {
    // Goes negative while t is below s / (s + 1), about 0.63 for the default overshoot.
    return t * t * ((s + 1) * t - s);
}

// Builds Out and InOut from an In curve.
template <class In>
float Out(float t, In in) {
    return 1 - in(1 - t);
}
template <class In>
float InOut(float t, In in) {
    // The second half is the first one turned about the midpoint: with quad, t = 0.75 gives 1 -
    // 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t, float param, float period) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    const float overshoot = param > 0 ? param : kDefaultOvershoot;
    // Built on demand, so the arcsine is computed only for the elastic cases.
    auto elastic = [&] {
        return Elastic(param > 0 ? param : 1.0f,
                       period > 0 ? period : (ease == Ease::InOutElastic ? 0.45f : 0.3f));
    };

    auto quad = [](float x) { return x * x; };
    auto cubic = [](float x) { return x * x * x; };
    auto quart = [](float x) { return x * x * x * x; };
    auto quint = [](float x) { return x * x * x * x * x; };
    auto sine = [](float x) { return 1 - std::cos(x * kHalfPi); };
    auto expo = [](float x) { return x <= 0 ? 0.0f : std::exp2(10 * x - 10); };
    auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
    auto back = [&](float x) { return InBack(x, overshoot); };
    auto bounce = [](float x) { return 1 - OutBounce(1 - x); };

    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return sine(t);
        case Ease::OutSine:
            return Out(t, sine);
        case Ease::InOutSine:
            return InOut(t, sine);
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return Out(t, quad);
        case Ease::InOutQuad:
            return InOut(t, quad);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return Out(t, cubic);
        case Ease::InOutCubic:
            return InOut(t, cubic);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return Out(t, quart);
        case Ease::InOutQuart:
            return InOut(t, quart);
        case Ease::InQuint:
            return quint(t);
        case Ease::OutQuint:
            return Out(t, quint);
        case Ease::InOutQuint:
            return InOut(t, quint);
        case Ease::InExpo:
            return expo(t);
        case Ease::OutExpo:
            return Out(t, expo);
        case Ease::InOutExpo:
            return InOut(t, expo);
        case Ease::InCirc:
            return circ(t);
        case Ease::OutCirc:
            return Out(t, circ);
        case Ease::InOutCirc:
            return InOut(t, circ);
        case Ease::InElastic:
            return elastic().In(t);
        case Ease::OutElastic:
            return elastic().Out(t);
        case Ease::InOutElastic:
            return elastic().InOut(t);
        case Ease::InBack:
            return back(t);
        case Ease::OutBack:
            return Out(t, back);
        case Ease::InOutBack: {
            // The in-out form overshoots as far as the single-sided ones.
            const float s = overshoot * 1.525f;
            return InOut(t, [s](float x) { return InBack(x, s); });
        }
        case Ease::InBounce:
            return bounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, bounce);
    }
    // Reached only by a value outside the enumerators, which then plays linearly.
    return t;
}

}  // namespace sw::tween
