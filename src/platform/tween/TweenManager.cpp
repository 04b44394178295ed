/*
 * Hands out pooled tweens, resolves handles to them, ends or restarts them and assembles
 * sequences; TweenPlayback.cpp moves them through time. A slot leaves free_ or is newly made in
 * Create, is listed in running_, is ended by Retire and goes back to free_ in Sweep. Callbacks may
 * still be running from a retired slot, so it must not be reused before Sweep, which UpdateAll
 * calls last. Retire raises the generation, which cuts off old handles. Operations that play a
 * tween open a RootScope first, because RootAlive and FinishRoot judge by root_.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/base/Log.h"

namespace sw::tween {

using detail::Kind;
using detail::Slot;

// The delay is not counted: 4 loops of 0.5 s give 2. Infinity for endless loops lets Goto clamp
// its target without cutting it short.
double detail::Slot::TotalLength() const {
    return Endless() ? std::numeric_limits<double>::infinity() : duration * loops;
}

void TweenManager::Init() {
    world_ = &World::Current();
    systemId_ = world_->AddSystem(FrameSlot::Tweens, [this] { UpdateAll(); });
}

TweenManager::~TweenManager() {
    // The world frees its services before its systems; the update must not outlive this.
    if (world_)
        world_->RemoveSystem(systemId_);
}

TweenManager* TweenManager::For(const TweenRef& handle) {
    if (handle.world_ == 0 || !HasInstance())
        return nullptr;
    TweenManager& m = Instance();
    // A handle from an earlier world carries another epoch, so its index is not looked up in this
    // world's pool.
    return m.world_->epoch() == handle.world_ ? &m : nullptr;
}

Slot* TweenManager::Find(const TweenRef& handle) {
    if (handle.index_ >= slots_.size())
        return nullptr;
    Slot& s = *slots_[handle.index_];
    // A reused slot keeps its index but has a higher generation, so an old handle does not reach
    // the new tween in it.
    return s.live && s.generation == handle.generation_ ? &s : nullptr;
}

Slot* TweenManager::Live(uint32_t index) {
    Slot& s = *slots_[index];
    return s.live ? &s : nullptr;
}

Slot& TweenManager::Create(Kind kind, double duration, uint32_t& index) {
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Slot>());
    }
    // Sweep has already reset a reused slot to its defaults. The reference stays valid when slots_
    // grows, because the vector holds pointers.
    Slot& s = *slots_[index];
    s.live = true;
    s.kind = kind;
    s.duration = std::max(0.0, duration);
    s.createdFrame = world_->time().frameCount();
    // An ease on a sequence bends the playhead across all its items, so a curve here would shift
    // their timing.
    if (kind == Kind::Sequence)
        s.ease = Ease::Linear;
    running_.push_back(index);
    return s;
}

// Killing ---------------------------------------------------------------------------------

void TweenManager::Kill(const TweenRef& tween, bool complete) {
    if (Find(tween))
        KillIndex(tween.index_, complete);
}

void TweenManager::KillIndex(uint32_t index, bool complete) {
    Slot* s = Live(index);
    if (!s)
        return;
    if (s->nested) {
        log::Warning("a tween inside a sequence goes with its sequence; kill the sequence");
        return;
    }
    if (s->completing) {
        s->killRequested = true;  // its own callbacks asked; the completion finishes first
        return;
    }
    const uint32_t generation = s->generation;
    if (complete && !s->Endless()) {
        CompleteIndex(index);
        if (!s->live || s->generation != generation)
            return;  // completing killed it
    }
    // Reached by a plain kill, by an endless tween, and by a completed tween that
    // SetAutoKill(false) kept alive.
    Retire(index, true);
}

void TweenManager::Complete(const TweenRef& tween) {
    if (Find(tween))
        CompleteIndex(tween.index_);
}

void TweenManager::CompleteIndex(uint32_t index) {
    Slot& s = *slots_[index];
    if (s.nested) {
        log::Warning("a tween inside a sequence completes with its sequence");
        return;
    }
    if (s.Endless() || s.complete)
        return;
    RootScope scope(*this, index);
    const uint32_t generation = s.generation;
    // Skips what is left of the delay; touched closes a sequence to further building before any
    // callback runs.
    s.delayElapsed = s.delay;
    s.touched = true;
    s.completing = true;
    // Empty loops end one per step, so keep stepping until the end.
    while (RootAlive() && !s.complete) {
        // The infinite target is clamped to the total length. With duration 0 and 3 loops this
        // takes three passes before complete is set.
        if (!Goto(index, std::numeric_limits<double>::infinity(), true))
            break;
    }
    s.completing = false;
    // A kill requested by a callback is carried out now, even with SetAutoKill(false). If the
    // object was lost, FinishRoot retires the tween without onKill instead.
    if (s.killRequested && s.live && s.generation == generation && !root_.lost)
        Retire(index, true);
    else
        FinishRoot(index);
}

void TweenManager::Retire(uint32_t index, bool callOnKill) {
    Slot& s = *slots_[index];
    if (!s.live)
        return;
    // Marked dead before any callback runs: an onKill that kills this tween again finds nothing,
    // and it cannot change the items while the loop below walks them.
    s.live = false;
    ++s.generation;
    // The slot is cleared after the frame's update: its callbacks may be running now.
    retired_.push_back(index);
    if (s.kind == Kind::Sequence)
        for (const auto& item : s.items)
            if (!item.callback)
                Retire(item.slot, callOnKill);
    // A sequence's children were retired above, so their onKill calls come before its own.
    if (callOnKill && s.onKill)
        s.onKill();
}

void TweenManager::Sweep() {
    for (uint32_t index : retired_) {
        Slot& s = *slots_[index];
        // Keep the buffers' capacity so a reused slot does not allocate again.
        const uint32_t generation = s.generation;
        auto waypoints = std::move(s.waypoints);
        auto items = std::move(s.items);
        auto path = std::move(s.path);
        s = Slot{};
        // Slot{} sets the generation back to 1; without this line an old handle could match the
        // slot's next tween.
        s.generation = generation;
        s.waypoints = std::move(waypoints);
        s.waypoints.clear();
        s.items = std::move(items);
        s.items.clear();
        s.path = std::move(path);
        free_.push_back(index);
    }
    retired_.clear();
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Collected first, because callbacks run by a kill may create tweens and so grow running_
    // during the walk. A null target matches tweens that have none.
    std::vector<std::pair<uint32_t, uint32_t>> found;
    for (uint32_t index : running_) {
        const Slot& s = *slots_[index];
        if (s.live && !s.nested && s.target == target)
            found.emplace_back(index, s.generation);
    }
    int killed = 0;
    for (auto [index, generation] : found) {
        const Slot& s = *slots_[index];
        if (s.live && s.generation == generation) {  // a callback may have killed it already
            KillIndex(index, complete);
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    // Works on a copy, so tweens made by callbacks meanwhile are spared. Indices need no
    // generation check, as retired slots are not handed out again before Sweep.
    std::vector<uint32_t> all = running_;
    for (uint32_t index : all) {
        const Slot& s = *slots_[index];
        if (s.live && !s.nested) {
            KillIndex(index, complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    return std::any_of(running_.begin(), running_.end(), [&](uint32_t index) {
        const Slot& s = *slots_[index];
        return s.live && !s.nested && s.target == target && s.playing && !s.complete;
    });
}

size_t TweenManager::ActiveCount() const {
    // Paused and completed but kept tweens count here, unlike in IsTweening. The filter is needed
    // because running_ keeps dead and newly nested entries until the next update prunes them.
    return static_cast<size_t>(std::count_if(running_.begin(), running_.end(), [&](uint32_t index) {
        return slots_[index]->live && !slots_[index]->nested;
    }));
}

// Control -----------------------------------------------------------------------------------

void TweenManager::Restart(const TweenRef& tween, bool play) {
    Slot* s = Find(tween);
    if (!s)
        return;
    if (s->nested) {
        log::Warning("a tween inside a sequence restarts with its sequence");
        return;
    }
    const uint32_t index = tween.index_;
    // Puts the values back silently. The started flag stays set, so the replay uses the start
    // value read the first time.
    if (s->started) {
        RootScope scope(*this, index);
        if (!Goto(index, 0, false)) {
            FinishRoot(index);
            return;
        }
    }
    s->elapsed = 0;
    s->loop = 0;
    s->complete = false;
    s->delayElapsed = 0;
    // Must come after Goto, which clears it when moving a timeline. Otherwise a callback at 0 s
    // would not fire again, since the playhead already stands at 0.
    s->loopFresh = true;
    s->playing = play;
}

// Building sequences ------------------------------------------------------------------------

Slot* TweenManager::Buildable(const TweenRef& sequence) {
    Slot* seq = Find(sequence);
    if (!seq)
        return nullptr;
    // Advance sets touched while the delay is still running, so a waiting sequence is closed too.
    // MoveTimeline relies on this, as it holds references into items across callbacks.
    if (seq->touched || seq->started) {
        log::Warning("a sequence cannot change once it has started playing");
        return nullptr;
    }
    if (seq->nested) {
        log::Warning("a sequence cannot change once it is inside another sequence");
        return nullptr;
    }
    return seq;
}

namespace {
// With starts 0, 1, 1, 2, a new item at 1 goes in just before the 2.
void InsertItem(Slot& seq, detail::SequenceItem item) {
    // Stable: things placed at the same time play in the order they were added.
    auto at = std::upper_bound(
        seq.items.begin(), seq.items.end(), item.start,
        [](double start, const detail::SequenceItem& i) { return start < i.start; });
    seq.items.insert(at, std::move(item));
}
}  // namespace

bool TweenManager::Nest(const TweenRef& sequence, const TweenRef& child, double at) {
    Slot* seq = Buildable(sequence);
    if (!seq)
        return false;
    Slot* c = Find(child);
    if (!c) {
        log::Warning("not added to the sequence: the tween is no longer active");
        return false;
    }
    // A tween has at most one parent. As Buildable also refuses nested sequences, two sequences
    // cannot contain each other.
    if (c == seq || c->nested || c->touched) {
        log::Warning("not added to the sequence: the tween is already playing or in a sequence");
        return false;
    }
    if (c->Endless()) {
        log::Warning("an endless tween inside a sequence plays one loop");
        // Must happen before the duration is summed below, or the sequence would become infinitely
        // long.
        c->loops = 1;
    }
    if (c->speedBased) {
        log::Warning(
            "a tween inside a sequence cannot be speed based; its speed is taken as seconds");
        c->speedBased = false;
    }
    c->nested = true;
    at = std::max(0.0, at);
    InsertItem(*seq, {at, child.index_, {}});
    seq->lastStart = at;
    // A child at 1 s with a 0.5 s delay and two 1 s loops ends at 3.5, so a 2 s sequence grows to
    // 3.5 s.
    seq->duration = std::max(seq->duration, at + c->delay + c->TotalLength());
    if (!seq->target)
        seq->target = c->target;  // so killing the first tween's target finds the sequence
    return true;
}

void TweenManager::AddCallback(const TweenRef& sequence, double at, std::function<void()> action) {
    Slot* seq = Buildable(sequence);
    // An empty action must be dropped: playback takes an item without a callback for a nested
    // tween and would move slot 0.
    if (!seq || !action)
        return;
    at = std::max(0.0, at);
    InsertItem(*seq, {at, 0, std::move(action)});
    seq->lastStart = at;
    seq->duration = std::max(seq->duration, at);
}

void TweenManager::AddInterval(const TweenRef& sequence, double seconds, bool prepend) {
    Slot* seq = Buildable(sequence);
    if (!seq || seconds <= 0)
        return;
    if (prepend) {
        // Shifting every start by the same amount keeps the items sorted.
        for (auto& item : seq->items)
            item.start += seconds;
        seq->lastStart += seconds;
    } else {
        // Takes the end before the interval is added: after 2 s, a 1 s interval gives lastStart 2
        // and duration 3, so a joined tween starts together with the interval.
        seq->lastStart = seq->duration;
    }
    seq->duration += seconds;
}

}  // namespace sw::tween
