// Moving tweens through time: delays, loops, sequences' timelines and the callbacks on the way.
#include <algorithm>
#include <cmath>

#include "platform/tween/TweenManager.h"

namespace sw::tween {

using detail::Kind;
using detail::Slot;

namespace {
// Sixty frames of 1/60 s add up to a hair under one second; the tween should still end then.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void TweenManager::UpdateAll() {
    const Time& time = world_->time();
    const long frame = time.frameCount();
    const double scaled = time.deltaTime();
    const double unscaled = time.unscaledDeltaTime();

    // Tweens made by callbacks join the list and wait for the next frame.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = running_[i];
        const Slot& s = *slots_[index];
        if (!s.live || s.nested || !s.playing || s.complete || s.createdFrame == frame)
            continue;
        const double dt = s.unscaled ? unscaled : scaled;
        if (dt > 0)
            Advance(index, dt);
    }
    std::erase_if(running_,
                  [&](uint32_t index) { return !slots_[index]->live || slots_[index]->nested; });
    Sweep();
}

void TweenManager::Advance(uint32_t index, double dt) {
    Slot& s = *slots_[index];
    RootScope scope(*this, index);
    if (!LinkAlive(s)) {
        Retire(index, false);  // its object is gone: stop without a word
        return;
    }
    s.touched = true;
    if (s.delayElapsed < s.delay) {
        const double used = std::min(dt, s.delay - s.delayElapsed);
        s.delayElapsed += used;
        dt -= used;
        if (s.delayElapsed + kTimeSlack < s.delay)
            return;
        s.delayElapsed = s.delay;
    }
    Goto(index, s.elapsed + dt, true);
    FinishRoot(index);
}

void TweenManager::FinishRoot(uint32_t index) {
    Slot& s = *slots_[index];
    if (!s.live || s.generation != root_.generation)
        return;  // already killed by one of its callbacks
    if (root_.lost)
        Retire(index, false);
    else if (s.complete && s.autoKill)
        Retire(index, true);
}

bool TweenManager::RootAlive() const {
    const Slot& s = *slots_[root_.index];
    return s.live && s.generation == root_.generation && !root_.lost;
}

bool TweenManager::Fire(const std::function<void()>& action) {
    if (action)
        action();
    return RootAlive();
}

bool TweenManager::Goto(uint32_t index, double target, bool callbacks) {
    Slot& s = *slots_[index];
    if (!s.started && !Startup(index))
        return false;
    target = std::clamp(target, 0.0, s.TotalLength());

    if (target < s.elapsed) {
        // Backwards (a parent's yoyo or a rewind): values only, no callbacks.
        int loop = s.duration > 0 ? static_cast<int>(std::floor(target / s.duration)) : 0;
        if (!s.Endless())
            loop = std::min(loop, s.loops - 1);
        s.loop = loop;
        s.complete = false;
        s.elapsed = target;
        return ApplyLoop(index, loop, target - loop * s.duration, false);
    }

    bool reachedEnd = false;
    for (;;) {
        const int loop = s.loop;
        const double loopEnd = (loop + 1) * s.duration;
        if (target + kTimeSlack < loopEnd) {
            s.elapsed = target;
            if (!ApplyLoop(index, loop, target - loop * s.duration, callbacks))
                return false;
            break;
        }
        s.elapsed = loopEnd;
        if (!ApplyLoop(index, loop, s.duration, callbacks))
            return false;
        if (!s.Endless() && loop + 1 >= s.loops) {
            s.complete = true;
            reachedEnd = true;
            break;
        }
        s.loop = loop + 1;
        if (callbacks && !Fire(s.onStepComplete))
            return false;
        if (s.kind == Kind::Sequence) {
            // A restarting timeline rewinds silently; a yoyo turns round where it is.
            if (s.loopType != LoopType::Yoyo && !MoveTimeline(index, 0, false))
                return false;
            s.loopFresh = true;
        }
        if (s.duration <= kTimeSlack)
            break;  // empty loops end one per step, not all at once
    }
    if (!callbacks)
        return true;
    if (!Fire(s.onUpdate))
        return false;
    if (reachedEnd && (!Fire(s.onStepComplete) || !Fire(s.onComplete)))
        return false;
    return true;
}

bool TweenManager::ApplyLoop(uint32_t index, int loop, double local, bool callbacks) {
    Slot& s = *slots_[index];
    const bool forwards = !(s.loopType == LoopType::Yoyo && loop % 2 == 1);
    double fraction = s.duration > 0 ? std::clamp(local / s.duration, 0.0, 1.0) : 1.0;
    if (!forwards)
        fraction = 1 - fraction;
    const double eased = Evaluate(s.ease, static_cast<float>(fraction), s.easeParam, s.easePeriod);
    if (s.kind == Kind::Sequence) {
        const double position = std::clamp(s.duration * eased, 0.0, s.duration);
        return MoveTimeline(index, position, callbacks && forwards);
    }
    const int offset = s.loopType == LoopType::Incremental ? loop : 0;
    return Apply(index, static_cast<float>(eased), offset);
}

bool TweenManager::MoveTimeline(uint32_t index, double position, bool callbacks) {
    Slot& seq = *slots_[index];
    const double from = seq.timeline;
    const bool fresh = seq.loopFresh;
    seq.loopFresh = false;
    seq.timeline = position;
    // The items cannot change once the sequence plays, so indices stay valid.
    const size_t count = seq.items.size();
    if (position >= from) {
        for (size_t i = 0; i < count; ++i) {
            const auto& item = seq.items[i];
            if (item.callback) {
                const bool passed =
                    item.start <= position && (item.start > from || (fresh && item.start >= from));
                if (callbacks && passed && !Fire(item.callback))
                    return false;
            } else if (!MoveChild(item, position, callbacks)) {
                return false;
            }
        }
    } else {
        // Backwards the later tweens go first, so the earliest one sets a shared value last.
        for (size_t i = count; i-- > 0;) {
            const auto& item = seq.items[i];
            if (!item.callback && !MoveChild(item, position, false))
                return false;
        }
    }
    return true;
}

bool TweenManager::MoveChild(const detail::SequenceItem& item, double position, bool callbacks) {
    Slot& c = *slots_[item.slot];
    const double local = std::clamp(position - item.start, 0.0, c.delay + c.TotalLength());
    // Not reached yet: it must not read its start value before the tweens ahead of it are done.
    if (!c.started && position < item.start + c.delay)
        return true;
    if (c.started && local == c.parentTime)
        return true;
    c.parentTime = local;
    c.touched = true;
    return Goto(item.slot, local - c.delay, callbacks);
}

}  // namespace sw::tween
