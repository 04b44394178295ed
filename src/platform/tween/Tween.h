#pragma once
// Handles to tweens: what the shortcuts (Shortcuts.h) return, configured fluently.
//
//     tween::DOMove(transform, target, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//
// A handle is a small value (copy it freely) naming a pooled tween; it reads as inactive once
// the tween was killed or its world is gone, and then every call on it does nothing.
//
// Life of a tween: it plays from the frame after it is made (so it can still be set up or put
// into a sequence in the frame it is made), waits out its delay, reads its start value, runs
// its loops and completes (OnComplete), and is then killed (OnKill) unless SetAutoKill(false).
// A killed tween never calls OnComplete unless it was killed with complete = true, which plays
// the rest at once (every callback the rest would fire, then OnComplete). An endless loop has
// no end to jump to: completing it only kills it. A tween whose object is destroyed stops
// silently, with no callbacks at all. Deactivating the object does not stop its tweens.
//
// Inside a sequence a tween belongs to the sequence: its delay and loops count as part of its
// place in the timeline (endless loops become one), it cannot be speed based, and it cannot be
// played, paused or killed by itself. Callbacks in a sequence fire when the playhead passes
// them going forwards; the way back of a yoyo is silent.
#include <cstdint>
#include <functional>

#include "platform/math/Vector.h"
#include "platform/tween/Ease.h"

namespace sw {
class Component;
class GameObject;
}  // namespace sw

namespace sw::tween {

class TweenManager;

enum class LoopType {
    Restart,      // every loop from the start
    Yoyo,         // forwards, then backwards, and so on
    Incremental,  // each loop carries on from where the last ended (single tweens only)
};

enum class RotateMode {
    Fast,           // each angle takes the shorter way round
    FastBeyond360,  // the angles are used as given, so 720 spins twice
};

// What every handle can do; the setters live in TweenOps so they chain on any handle.
class TweenRef {
public:
    bool IsActive() const;  // not yet killed
    bool IsPlaying() const;
    bool IsComplete() const;  // reached its end (and kept alive with SetAutoKill(false))
    // Seconds of one loop, or of all loops (infinite for endless ones). A speed-based tween
    // knows its duration once it starts.
    double Duration(bool includeLoops = true) const;
    // Seconds played since its delay ended, across loops.
    double Elapsed() const;

    void Play();
    void Pause();
    // Back to the start (delay included) and playing; Rewind stays paused there.
    void Restart();
    void Rewind();
    void Complete();
    void Kill(bool complete = false);

    bool operator==(const TweenRef& o) const = default;

protected:
    TweenRef() = default;
    TweenRef(uint64_t world, uint32_t index, uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    void DoSetEase(Ease ease, float param, float period);
    void DoSetLoops(int loops, LoopType type);
    void DoSetDelay(float seconds);
    void DoSetUpdate(bool unscaled);
    void DoSetAutoKill(bool autoKill);
    void DoSetRelative(bool relative);
    void DoSetSpeedBased(bool speedBased);
    void DoSetRotateMode(RotateMode mode);
    void DoSetTarget(const void* target);
    void DoSetLink(GameObject* object);
    void DoSetLink(Component* component);
    void DoSetLookAt(float lookAhead, Vector3 forwardAxis, Vector3 up);
    void DoFrom();
    enum class Callback { Update, StepComplete, Complete, Kill };
    void DoSetCallback(Callback which, std::function<void()> action);

private:
    friend class TweenManager;
    uint64_t world_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

template <class Self>
class TweenOps : public TweenRef {
public:
    // `param` is Back's overshoot or Elastic's amplitude, `period` Elastic's; 0 = classic.
    Self& SetEase(Ease ease, float param = 0, float period = 0) {
        DoSetEase(ease, param, period);
        return Me();
    }
    // loops = -1 for endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return Me();
    }
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    // Unscaled tweens run on real frame time, also at time scale 0.
    Self& SetUpdate(bool unscaled) {
        DoSetUpdate(unscaled);
        return Me();
    }
    Self& SetAutoKill(bool autoKill) {
        DoSetAutoKill(autoKill);
        return Me();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return Me();
    }
    // The duration given was a speed: units (or degrees) per second.
    Self& SetSpeedBased(bool speedBased = true) {
        DoSetSpeedBased(speedBased);
        return Me();
    }
    Self& SetRotateMode(RotateMode mode) {
        DoSetRotateMode(mode);
        return Me();
    }
    // The identity tween::Kill(target) finds it by; shortcuts set their object.
    Self& SetTarget(const void* target) {
        DoSetTarget(target);
        return Me();
    }
    // Stops silently once this object is destroyed; transform shortcuts link their object.
    Self& SetLink(GameObject* object) {
        DoSetLink(object);
        return Me();
    }
    Self& SetLink(Component* component) {
        DoSetLink(component);
        return Me();
    }
    // Path tweens: turn the object to face the point `lookAhead` (a fraction of the path)
    // further on. With reverseForward its back faces that way (to reverse along the path).
    Self& SetLookAt(float lookAhead, bool reverseForward = false) {
        return SetLookAt(lookAhead, reverseForward ? -Vector3::Forward() : Vector3::Forward());
    }
    Self& SetLookAt(float lookAhead, Vector3 forwardAxis, Vector3 up = Vector3::Up()) {
        DoSetLookAt(lookAhead, forwardAxis, up);
        return Me();
    }
    // Plays from the given value to the current one: the object jumps there at once. Call
    // SetRelative first to make the given value an offset.
    Self& From() {
        DoFrom();
        return Me();
    }

    Self& OnUpdate(std::function<void()> action) {
        return Call(Callback::Update, std::move(action));
    }
    Self& OnStepComplete(std::function<void()> action) {
        return Call(Callback::StepComplete, std::move(action));
    }
    Self& OnComplete(std::function<void()> action) {
        return Call(Callback::Complete, std::move(action));
    }
    Self& OnKill(std::function<void()> action) { return Call(Callback::Kill, std::move(action)); }

protected:
    using TweenRef::TweenRef;

private:
    Self& Me() { return static_cast<Self&>(*this); }
    Self& Call(Callback which, std::function<void()> action) {
        DoSetCallback(which, std::move(action));
        return Me();
    }
};

class Sequence;

// A single tween.
class Tween : public TweenOps<Tween> {
public:
    Tween() = default;
    Tween(const Sequence& sequence);  // NOLINT: a sequence is a tween too

private:
    friend class TweenManager;
    using TweenOps::TweenOps;
};

// A timeline of tweens, intervals and callbacks, built before it first plays.
class Sequence : public TweenOps<Sequence> {
public:
    Sequence() = default;

    // After everything so far.
    Sequence& Append(const TweenRef& tween);
    // At the same time as the last thing added.
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float atSeconds, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> action);
    Sequence& InsertCallback(float atSeconds, std::function<void()> action);

private:
    friend class TweenManager;
    friend class Tween;
    using TweenOps::TweenOps;
};

}  // namespace sw::tween
