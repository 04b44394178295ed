/*
 * Implements the handles that game code uses to configure and control tweens. An operation first
 * resolves its handle to a slot or manager, and does nothing, or reports false or 0, when that
 * fails. Simple settings are written straight into the slot; loops, delay, relative, speed-based
 * and rotate mode are refused once the tween has begun, while ease, update mode, target, links and
 * callbacks stay open to change. Restarting, completing, killing and building sequences go through
 * the manager.
 */
#include "platform/tween/Tween.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/tween/TweenManager.h"

namespace sw::tween {

using detail::Slot;

namespace {

Slot* Edit(const TweenRef& h) {
    // Null covers both a handle without a manager and one whose slot is not found, so callers need
    // a single check. They look the slot up again on each call and do not keep the pointer.
    TweenManager* m = TweenManager::For(h);
    return m ? m->Find(h) : nullptr;
}

// A setting that only means something before the tween reads its start value.
Slot* EditUnstarted(const TweenRef& h, const char* what) {
    Slot* s = Edit(h);
    // A dead handle fails silently, while a tween that has begun logs a warning. Both give null,
    // so the setters simply skip their write.
    if (s && (s->started || s->touched)) {
        log::Warning(std::string("tween setting ignored once it has started: ") + what);
        return nullptr;
    }
    return s;
}

}  // namespace

bool TweenRef::IsActive() const {
    return Edit(*this) != nullptr;
}

bool TweenRef::IsPlaying() const {
    const Slot* s = Edit(*this);
    // The playing flag is not enough by itself: a completed tween whose slot can still be found
    // must not count as playing.
    return s && s->playing && !s->complete;
}

bool TweenRef::IsComplete() const {
    const Slot* s = Edit(*this);
    // False also comes back when the slot is gone, so it does not prove that the tween is still
    // running.
    return s && s->complete;
}

double TweenRef::Duration(bool includeLoops) const {
    const Slot* s = Edit(*this);
    if (!s)
        return 0;
    return includeLoops ? s->TotalLength() : s->duration;
}

double TweenRef::Elapsed() const {
    const Slot* s = Edit(*this);
    return s ? s->elapsed : 0;
}

namespace {
// Accepts null so that Play and Pause can hand over the result of Edit unchecked. For a nested
// tween the flag stays as it was.
void SetPlaying(Slot* s, bool playing) {
    if (!s)
        return;
    if (s->nested)
        log::Warning("a tween inside a sequence plays and pauses with its sequence");
    else
        s->playing = playing;
}
}  // namespace

void TweenRef::Play() {
    SetPlaying(Edit(*this), true);
}

void TweenRef::Pause() {
    SetPlaying(Edit(*this), false);
}

void TweenRef::Restart() {
    if (TweenManager* m = TweenManager::For(*this))
        m->Restart(*this, true);
}

void TweenRef::Rewind() {
    if (TweenManager* m = TweenManager::For(*this))
        m->Restart(*this, false);
}

void TweenRef::Complete() {
    if (TweenManager* m = TweenManager::For(*this))
        m->Complete(*this);
}

void TweenRef::Kill(bool complete) {
    if (TweenManager* m = TweenManager::For(*this))
        m->Kill(*this, complete);
}

void TweenRef::DoSetEase(Ease ease, float param, float period) {
    if (Slot* s = Edit(*this)) {
        // The shape parameters are replaced together with the ease, so an elastic amplitude cannot
        // linger and be taken as the overshoot of a later Back ease.
        s->ease = ease;
        s->easeParam = param;
        s->easePeriod = period;
    }
}

void TweenRef::DoSetLoops(int loops, LoopType type) {
    if (Slot* s = EditUnstarted(*this, "loops")) {
        // Negative counts collapse to the one marker -1 and zero becomes a single run: -5 gives
        // -1, 0 gives 1 and 3 stays 3.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
        // Only warns; the loop type has already been stored.
        if (type == LoopType::Incremental && s->kind == detail::Kind::Sequence)
            log::Warning("a sequence cannot loop incrementally; it restarts each loop");
    }
}

void TweenRef::DoSetDelay(float seconds) {
    // Infinity would pass through std::max unchanged, so non-finite input is turned into 0 first.
    // A negative delay also gives 0.
    if (Slot* s = EditUnstarted(*this, "delay"))
        s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

void TweenRef::DoSetUpdate(bool unscaled) {
    if (Slot* s = Edit(*this))
        s->unscaled = unscaled;
}

void TweenRef::DoSetAutoKill(bool autoKill) {
    if (Slot* s = Edit(*this))
        s->autoKill = autoKill;
}

void TweenRef::DoSetRelative(bool relative) {
    if (Slot* s = EditUnstarted(*this, "relative"))
        s->relative = relative;
}

void TweenRef::DoSetSpeedBased(bool speedBased) {
    if (Slot* s = EditUnstarted(*this, "speed based"))
        s->speedBased = speedBased;
}

void TweenRef::DoSetRotateMode(RotateMode mode) {
    if (Slot* s = EditUnstarted(*this, "rotate mode"))
        s->rotateMode = mode;
}

void TweenRef::DoSetTarget(const void* target) {
    if (Slot* s = Edit(*this))
        s->target = target;
}

void TweenRef::DoSetLink(GameObject* object) {
    if (Slot* s = Edit(*this)) {
        // Null clears the pointer and its flag together, which removes the link. Object and
        // component links use separate fields, so setting one leaves the other in place.
        s->linkObject = object;
        s->linkedObject = object != nullptr;
    }
}

void TweenRef::DoSetLink(Component* component) {
    if (Slot* s = Edit(*this)) {
        s->linkComponent = component;
        s->linkedComponent = component != nullptr;
    }
}

void TweenRef::DoSetLookAt(float lookAhead, Vector3 forwardAxis, Vector3 up) {
    Slot* s = Edit(*this);
    if (!s)
        return;
    if (s->kind != detail::Kind::Path && s->kind != detail::Kind::LocalPath) {
        log::Warning("SetLookAt applies to path tweens only");
        return;
    }
    // An axis shorter than about 1e-6 has no usable direction, so it is rejected before anything
    // is normalised or stored.
    if (forwardAxis.SqrLength() < 1e-12f || up.SqrLength() < 1e-12f) {
        log::Warning("SetLookAt needs a forward and an up axis");
        return;
    }
    s->lookAhead = std::max(0.0f, lookAhead);
    s->lookUp = up.Normalized();
    // The inverse turns the chosen forward axis back to the one LookRotation treats as forward, so
    // combining it with a look rotation points that chosen axis along the view direction. lookUp
    // has to be assigned first because it is used here.
    s->lookAxis = Quaternion::LookRotation(forwardAxis, s->lookUp).Inverse();
}

void TweenRef::DoFrom() {
    if (TweenManager* m = TweenManager::For(*this))
        m->From(*this);
}

void TweenRef::DoSetCallback(Callback which, std::function<void()> action) {
    Slot* s = Edit(*this);
    if (!s)
        return;
    // Each event holds one action, so setting it again replaces the earlier one.
    switch (which) {
        case Callback::Update:
            s->onUpdate = std::move(action);
            break;
        case Callback::StepComplete:
            s->onStepComplete = std::move(action);
            break;
        case Callback::Complete:
            s->onComplete = std::move(action);
            break;
        case Callback::Kill:
            s->onKill = std::move(action);
            break;
    }
}

Tween::Tween(const Sequence& sequence) {
    // Copies only the shared handle part, so the new Tween refers to the same slot as the sequence
    // and creates nothing.
    static_cast<TweenRef&>(*this) = sequence;
}

// Sequences --------------------------------------------------------------------------------

Sequence& Sequence::Append(const TweenRef& tween) {
    // Starts the tween at the sequence's current end. A slot from Edit implies that For succeeds,
    // so its result is used unchecked.
    if (Slot* s = Edit(*this))
        TweenManager::For(*this)->Nest(*this, tween, s->duration);
    return *this;
}

Sequence& Sequence::Join(const TweenRef& tween) {
    // Uses lastStart instead of the end: with lastStart 1 and duration 2, Join places the tween at
    // 1 where Append would use 2.
    if (Slot* s = Edit(*this))
        TweenManager::For(*this)->Nest(*this, tween, s->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenRef& tween) {
    if (Edit(*this))
        TweenManager::For(*this)->Nest(*this, tween, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // The last argument separates the two interval calls: false appends and true prepends.
    if (TweenManager* m = TweenManager::For(*this))
        m->AddInterval(*this, seconds, false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenManager* m = TweenManager::For(*this))
        m->AddInterval(*this, seconds, true);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> action) {
    // The end is read at the time of this call, so the callback's position does not follow tweens
    // appended later.
    if (Slot* s = Edit(*this))
        TweenManager::For(*this)->AddCallback(*this, s->duration, std::move(action));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> action) {
    // The caller supplies the time, so no slot has to be read here and the manager is enough.
    if (TweenManager* m = TweenManager::For(*this))
        m->AddCallback(*this, atSeconds, std::move(action));
    return *this;
}

}  // namespace sw::tween
