#pragma once
// Robert Penner's easing curves: each maps a tween's time fraction (0..1) to how far along its
// value is. Every curve starts at 0 and ends at 1; Back and Elastic overshoot on the way.
#include <cstdint>

namespace sw::tween {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// What a tween uses unless told otherwise (sequences play their timeline linearly).
constexpr Ease kDefaultEase = Ease::OutQuad;
// Back's classic overshoot (about 10 %).
constexpr float kDefaultOvershoot = 1.70158f;

// `param` is Back's overshoot or Elastic's amplitude and `period` is Elastic's period; 0 picks
// the classic value (overshoot 1.70158; amplitude 1; period 0.3, or 0.45 for InOut). t is
// clamped to 0..1.
float Evaluate(Ease ease, float t, float param = 0, float period = 0);

}  // namespace sw::tween
