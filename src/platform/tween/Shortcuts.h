#pragma once
// Making tweens: one call per kind of thing to animate, each returning a handle to configure.
//
//     tween::DOLocalMoveY(panel, 30, 0.25f).SetEase(Ease::OutQuad).SetUpdate(true);
//     tween::DOPath(car, points, 2.5f, PathType::Linear).SetSpeedBased().SetLookAt(0.01f, true);
//     Sequence s = tween::NewSequence();
//     s.Append(tween::DOScale(body, 1.1f, 0.25f)).Append(tween::DOScale(body, 1, 0.2f));
//
// Transform tweens target the Transform (tween::Kill(&transform) stops them) and stop silently
// once its object is destroyed. Anything else with a value (an alpha, a fill, a colour) is
// animated through To() with a getter and a setter; give it a target and a link so it can be
// killed by its widget and stops with it:
//
//     Tween DOFade(CanvasGroup& g, float alpha, float seconds) {
//         return tween::To([&g] { return g.alpha; }, [&g](float a) { g.alpha = a; }, alpha,
//         seconds)
//             .SetTarget(&g).SetLink(&g);
//     }
#include <functional>
#include <span>

#include "platform/math/Vector.h"
#include "platform/tween/Path.h"
#include "platform/tween/Tween.h"

namespace sw {
class Transform;
}

namespace sw::tween {

// Moves -------------------------------------------------------------------------------------
Tween DOMove(Transform& t, Vector3 to, float seconds);
Tween DOLocalMove(Transform& t, Vector3 to, float seconds);
Tween DOLocalMoveX(Transform& t, float to, float seconds);
Tween DOLocalMoveY(Transform& t, float to, float seconds);
Tween DOLocalMoveZ(Transform& t, float to, float seconds);

// Rotations (Euler angles in degrees) --------------------------------------------------------
Tween DORotate(Transform& t, Vector3 toEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& t, Vector3 toEuler, float seconds,
                    RotateMode mode = RotateMode::Fast);

// Scales (local) ----------------------------------------------------------------------------
Tween DOScale(Transform& t, float to, float seconds);
Tween DOScale(Transform& t, Vector3 to, float seconds);
Tween DOScaleX(Transform& t, float to, float seconds);
Tween DOScaleY(Transform& t, float to, float seconds);
Tween DOScaleZ(Transform& t, float to, float seconds);

// Paths: from where the object is when the tween starts, through every waypoint, at constant
// speed along the curve. `resolution` is how finely a curve is measured.
Tween DOPath(Transform& t, std::span<const Vector3> waypoints, float seconds,
             PathType type = PathType::Linear, int resolution = 10);
Tween DOLocalPath(Transform& t, std::span<const Vector3> waypoints, float seconds,
                  PathType type = PathType::Linear, int resolution = 10);

// Any value behind a getter and a setter ----------------------------------------------------
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float seconds);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
// A value of its own, from `from` to `to`, handed to onValue each step.
Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);
// Calls `action` once after `delay` seconds (game time unless unscaled).
Tween DelayedCall(float delay, std::function<void()> action, bool unscaled = false);

Sequence NewSequence();

// By target ---------------------------------------------------------------------------------
// Kills every tween with this target (sequences take their first tween's target unless given
// one); with complete, each plays to its end first. Returns how many were killed.
int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
// A playing tween has this target.
bool IsTweening(const void* target);
// Live tweens in the current world, sequences counted once.
size_t ActiveCount();

}  // namespace sw::tween
