#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace sw::tween {
namespace {

Ease EaseAt(int i) {
    return static_cast<Ease>(i);
}

TEST(Eases, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Evaluate(EaseAt(i), 0), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1), 1.0f);
        // Just inside the ends the curve is already close: no jump at either end.
        EXPECT_NEAR(Evaluate(EaseAt(i), 1e-6f), 0.0f, 2e-3f);
        EXPECT_NEAR(Evaluate(EaseAt(i), 1 - 1e-6f), 1.0f, 2e-3f);
        // Times outside 0..1 hold the ends.
        EXPECT_EQ(Evaluate(EaseAt(i), -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(EaseAt(i), 1.5f), 1.0f);
    }
}

// Each In curve at its midpoint, from the curves' textbook definitions.
TEST(Eases, InCurvesAtTheMidpoint) {
    const float s = 1.70158f;
    struct Case {
        Ease in;
        float atHalf;
    } cases[] = {
        {Ease::Linear, 0.5f},
        {Ease::InSine, 1 - std::cos(3.14159265f / 4)},
        {Ease::InQuad, 0.25f},
        {Ease::InCubic, 0.125f},
        {Ease::InQuart, 0.0625f},
        {Ease::InQuint, 0.03125f},
        {Ease::InExpo, 0.03125f},  // 2^(10 * 0.5 - 10)
        {Ease::InCirc, 1 - std::sqrt(0.75f)},
        {Ease::InBack, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::InElastic, -0.015625f},    // -2^-5 * sin(-5.75 * 2pi / 3)
        {Ease::InBounce, 1 - 0.765625f},  // one minus the out-bounce at one half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.in));
        EXPECT_NEAR(Evaluate(c.in, 0.5f), c.atHalf, 1e-5f);
    }
}

// Out mirrors In through the centre; InOut is In squeezed into the first half and Out into
// the second. Holding for every family pins down all twenty-seven shaped curves.
TEST(Eases, OutAndInOutAreBuiltFromIn) {
    for (int in = static_cast<int>(Ease::InSine); in < kEaseCount; in += 3) {
        const Ease out = EaseAt(in + 1), inOut = EaseAt(in + 2);
        SCOPED_TRACE(in);
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(EaseAt(in), 1 - t), 1e-5f);
            if (EaseAt(in) == Ease::InElastic || EaseAt(in) == Ease::InBack)
                continue;  // their in-out forms use a longer period and a bigger overshoot
            const float expected = t < 0.5f ? Evaluate(EaseAt(in), 2 * t) / 2
                                            : 1 - Evaluate(EaseAt(in), 2 - 2 * t) / 2;
            EXPECT_NEAR(Evaluate(inOut, t), expected, 1e-5f);
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-5f);
    }
}

float Peak(Ease ease, float param = 0, float period = 0) {
    float peak = 0;
    for (int i = 1; i < 1000; ++i)
        peak = std::max(peak, Evaluate(ease, static_cast<float>(i) / 1000, param, period));
    return peak;
}

// How often the curve crosses its end value on the way.
int Crossings(Ease ease, float period) {
    int crossings = 0;
    bool above = false;
    for (int i = 1; i < 1000; ++i) {
        const bool now = Evaluate(ease, static_cast<float>(i) / 1000, 0, period) > 1;
        crossings += now != above;
        above = now;
    }
    return crossings;
}

TEST(Eases, BackAndElasticOvershootAndTakeTheirParameters) {
    EXPECT_NEAR(Peak(Ease::OutBack), 1.1f, 0.005f);  // the classic overshoot is about ten per cent
    EXPECT_GT(Peak(Ease::OutBack, 3.0f), Peak(Ease::OutBack) + 0.1f);
    EXPECT_GT(Peak(Ease::OutElastic), 1.3f);
    // A bigger amplitude swings further; a longer period swings fewer times.
    EXPECT_GT(Peak(Ease::OutElastic, 2.0f), Peak(Ease::OutElastic) + 0.5f);
    EXPECT_LT(Crossings(Ease::OutElastic, 0.6f), Crossings(Ease::OutElastic, 0.3f));
    // Bounces touch the ground exactly at their break points.
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 2 / 2.75f), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace sw::tween
