/*
 * Creates tweens by asking the manager for a slot of the right kind, writing the target, end value
 * or functions into it, and returning a handle made from the slot's index. The start value is not
 * read here: transforms are only referenced and getters only stored. Transform and path tweens
 * share two helpers, while the general forms fill their slots directly. Killing and counting are
 * passed on to the manager.
 */
#include "platform/tween/Shortcuts.h"

#include "platform/tween/TweenManager.h"

namespace sw::tween {

using detail::Kind;
using detail::Slot;
using detail::Value;

namespace {

// A tween of the transform's own object, aimed at `end`.
Tween OnTransform(Transform& t, Kind kind, Value end, float seconds, int axis = 0) {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    Slot& s = m.Create(kind, seconds, index);
    // The transform's address is the key for finding the tween by target, while the game object is
    // stored separately as the thing being animated.
    s.target = &t;
    s.object = &t.gameObject();
    s.end = end;
    // Picks the component for the single-axis kinds: 0 is x, 1 is y and 2 is z. The other
    // shortcuts leave it at 0.
    s.axis = axis;
    return m.MakeHandle<Tween>(index);
}

Tween OnPath(Transform& t, Kind kind, std::span<const Vector3> waypoints, float seconds,
             PathType type, int resolution) {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    Slot& s = m.Create(kind, seconds, index);
    s.target = &t;
    s.object = &t.gameObject();
    // The waypoints are copied, so the caller's array may go away as soon as the call returns.
    s.waypoints.assign(waypoints.begin(), waypoints.end());
    s.pathType = type;
    s.pathResolution = resolution;
    return m.MakeHandle<Tween>(index);
}

}  // namespace

Tween DOMove(Transform& t, Vector3 to, float seconds) {
    return OnTransform(t, Kind::Position, Value::Of(to), seconds);
}
Tween DOLocalMove(Transform& t, Vector3 to, float seconds) {
    return OnTransform(t, Kind::LocalPosition, Value::Of(to), seconds);
}
Tween DOLocalMoveX(Transform& t, float to, float seconds) {
    return OnTransform(t, Kind::LocalPositionAxis, {to}, seconds, 0);
}
Tween DOLocalMoveY(Transform& t, float to, float seconds) {
    return OnTransform(t, Kind::LocalPositionAxis, {to}, seconds, 1);
}
Tween DOLocalMoveZ(Transform& t, float to, float seconds) {
    return OnTransform(t, Kind::LocalPositionAxis, {to}, seconds, 2);
}

Tween DORotate(Transform& t, Vector3 toEuler, float seconds, RotateMode mode) {
    // The mode is set at once because it is ignored after the tween has started.
    return OnTransform(t, Kind::Rotation, Value::Of(toEuler), seconds).SetRotateMode(mode);
}
Tween DOLocalRotate(Transform& t, Vector3 toEuler, float seconds, RotateMode mode) {
    return OnTransform(t, Kind::LocalRotation, Value::Of(toEuler), seconds).SetRotateMode(mode);
}

Tween DOScale(Transform& t, float to, float seconds) {
    // A uniform scale becomes a vector, so 1.5 aims at (1.5, 1.5, 1.5) and needs no kind of its
    // own.
    return DOScale(t, Vector3{to, to, to}, seconds);
}
Tween DOScale(Transform& t, Vector3 to, float seconds) {
    return OnTransform(t, Kind::LocalScale, Value::Of(to), seconds);
}
Tween DOScaleX(Transform& t, float to, float seconds) {
    return OnTransform(t, Kind::LocalScaleAxis, {to}, seconds, 0);
}
Tween DOScaleY(Transform& t, float to, float seconds) {
    return OnTransform(t, Kind::LocalScaleAxis, {to}, seconds, 1);
}
Tween DOScaleZ(Transform& t, float to, float seconds) {
    return OnTransform(t, Kind::LocalScaleAxis, {to}, seconds, 2);
}

Tween DOPath(Transform& t, std::span<const Vector3> waypoints, float seconds, PathType type,
             int resolution) {
    return OnPath(t, Kind::Path, waypoints, seconds, type, resolution);
}
Tween DOLocalPath(Transform& t, std::span<const Vector3> waypoints, float seconds, PathType type,
                  int resolution) {
    return OnPath(t, Kind::LocalPath, waypoints, seconds, type, resolution);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    Slot& s = m.Create(Kind::Float, seconds, index);
    // Both functions live in the slot from here on, so whatever they capture by reference has to
    // stay valid for as long as the tween can run.
    s.getFloat = std::move(get);
    s.setFloat = std::move(set);
    s.end = {to};
    return m.MakeHandle<Tween>(index);
}

Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
         float seconds) {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    Slot& s = m.Create(Kind::Vector, seconds, index);
    s.getVector = std::move(get);
    s.setVector = std::move(set);
    s.end = Value::Of(to);
    return m.MakeHandle<Tween>(index);
}

Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    Slot& s = m.Create(Kind::Color, seconds, index);
    s.getColor = std::move(get);
    s.setColor = std::move(set);
    // All four channels are aimed at the new colour, so a caller who wants to keep the alpha must
    // pass the current one in `to`.
    s.end = {to.r, to.g, to.b, to.a};
    return m.MakeHandle<Tween>(index);
}

Tween Float(float from, float to, float seconds, std::function<void(float)> onValue) {
    // The getter returns a captured constant, so the start is `from` no matter when it is read or
    // what onValue did with earlier values. Float(2, 5, 1, f) therefore runs from 2 to 5.
    return To([from] { return from; }, std::move(onValue), to, seconds);
}

Tween DelayedCall(float delay, std::function<void()> action, bool unscaled) {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    // The wait is the length of a tween that animates nothing, not its delay setting, and the
    // action is its completion callback. Setting another completion callback on the returned
    // handle replaces the action.
    Slot& s = m.Create(Kind::Empty, delay, index);
    s.ease = Ease::Linear;
    s.unscaled = unscaled;
    s.onComplete = std::move(action);
    return m.MakeHandle<Tween>(index);
}

Sequence NewSequence() {
    TweenManager& m = TweenManager::Instance();
    uint32_t index;
    // A sequence begins with length 0, which is why the first Append lands at time 0. The slot
    // needs no further setup, so the returned reference is dropped.
    m.Create(Kind::Sequence, 0, index);
    return m.MakeHandle<Sequence>(index);
}

int Kill(const void* target, bool complete) {
    // Only the address identifies a target, so pass the same pointer the tween was given. A
    // pointer to a base class of the same object can hold a different address.
    return TweenManager::Instance().KillTarget(target, complete);
}

int KillAll(bool complete) {
    return TweenManager::Instance().KillAll(complete);
}

bool IsTweening(const void* target) {
    return TweenManager::Instance().IsTweening(target);
}

size_t ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

}  // namespace sw::tween
