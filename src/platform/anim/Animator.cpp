/*
 * Runs one clip at a time and turns elapsed time into event calls and local transforms. Each
 * Update scales the frame time and hands it to Advance, which moves time_, gathers the events
 * passed, calls the listeners and then writes the pose. Begin is the one way into a state, and
 * both it and Stop change serial_, so Advance and Dispatch can tell that a listener has switched
 * state under them. Clips are shared and constant, while events and looked-up targets belong to
 * this animator's slots.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/World.h"

namespace sw {

SW_REGISTER_COMPONENT(Animator);

namespace {
const std::string kNone;
const std::vector<AnimationEvent> kNoEvents;

// A looping clip of length 0 counts as a once clip, since the loop arithmetic divides by the
// length.
bool Loops(const AnimationClip& clip) {
    return clip.loop && clip.length > 0;
}
}  // namespace

// Clips ---------------------------------------------------------------------------------------

void Animator::AddClip(AnimationClip clip) {
    Slot slot;
    slot.events = clip.events;
    std::stable_sort(
        slot.events.begin(), slot.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    slot.clip = std::make_shared<const AnimationClip>(std::move(clip));
    if (int i = Find(slot.clip->name); i >= 0) {
        // Replacing in place keeps current_ and the other indices valid. The new slot has no
        // targets yet, so a clip that is playing must go through Begin before ApplyPose indexes
        // them.
        slots_[static_cast<size_t>(i)] = std::move(slot);
        if (i == current_)
            Begin(i, stateSpeed_, 0);
        return;
    }
    slots_.push_back(std::move(slot));
}

int Animator::Find(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].clip->name == name)
            return static_cast<int>(i);
    return -1;
}

Animator::Slot* Animator::FindSlot(std::string_view name, const char* action) {
    int i = Find(name);
    if (i >= 0)
        return &slots_[static_cast<size_t>(i)];
    Warn(name, std::string("cannot ") + action + ": the animator on " + gameObject().name() +
                   " has no clip \"" + std::string(name) + "\"");
    return nullptr;
}

float Animator::GetClipLength(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? 0.0f : slots_[static_cast<size_t>(i)].clip->length;
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const Slot& s : slots_)
        names.push_back(s.clip->name);
    return names;
}

void Animator::Warn(std::string_view name, const std::string& message) {
    if (warned_.insert(std::string(name)).second)
        log::Warning(message);
}

// Playing -------------------------------------------------------------------------------------

void Animator::Play(std::string_view state) {
    // Returning here keeps the running state's speed; the overload would set it to 1.
    if (IsPlaying(state))
        return;
    Play(state, 1.0f);
}

void Animator::Play(std::string_view state, float speed) {
    // A once clip that has ended still counts as playing, so this leaves it at its end;
    // PlayFromStart runs it again.
    if (IsPlaying(state)) {
        stateSpeed_ = std::max(0.0f, speed);
        return;
    }
    if (FindSlot(state, "play"))
        Begin(Find(state), speed, 0);
}

void Animator::PlayFromStart(std::string_view state, float speed, float normalizedTime) {
    if (FindSlot(state, "play"))
        Begin(Find(state), speed, normalizedTime);
}

void Animator::Begin(int slot, float speed, float normalizedTime) {
    current_ = slot;
    stateSpeed_ = std::max(0.0f, speed);
    const AnimationClip& clip = *slots_[static_cast<size_t>(slot)].clip;
    // On a looping clip of length 4, 2.25 gives 9 seconds, a quarter into the third pass; a once
    // clip is held to its length.
    time_ = std::max(0.0f, normalizedTime) * static_cast<double>(clip.length);
    if (!Loops(clip))
        time_ = std::min<double>(time_, clip.length);
    atStart_ = true;
    finished_ = false;
    posed_ = false;
    ++serial_;
    // Paths are looked up at each start, so children added or moved since the last one are found.
    ResolveTargets(slots_[static_cast<size_t>(slot)]);
}

void Animator::Stop() {
    current_ = -1;
    finished_ = false;
    // Changing serial_ also drops the events still waiting in a running Dispatch.
    ++serial_;
}

const std::string& Animator::currentState() const {
    return current_ < 0 ? kNone : slots_[static_cast<size_t>(current_)].clip->name;
}

float Animator::normalizedTime() const {
    if (current_ < 0)
        return 0;
    float length = slots_[static_cast<size_t>(current_)].clip->length;
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::OnEnable() {
    if (!defaultState_.empty())
        PlayFromStart(defaultState_);
}

void Animator::Update() {
    Advance(static_cast<double>(world().time().deltaTime()) * speed_ * stateSpeed_);
}

void Animator::Advance(double step) {
    if (current_ < 0 || (finished_ && posed_))
        return;
    // Listeners may add clips (moving the slots), so hold the clip and look the slot up again.
    std::shared_ptr<const AnimationClip> clip = slots_[static_cast<size_t>(current_)].clip;
    double from = time_;
    double to = from + step;
    // With length 2, time 1.9 and a step of 0.3, the clip ends at 2 exactly, so an event at 2
    // still fires.
    if (!Loops(*clip) && to >= clip->length) {
        to = clip->length;
        finished_ = true;
    }
    CollectDue(slots_[static_cast<size_t>(current_)], from, to);
    // Stored before Dispatch, because a listener may call Begin, whose values must not be
    // overwritten afterwards.
    time_ = to;
    atStart_ = false;
    uint64_t serial = serial_;
    if (!due_.empty())
        Dispatch();
    if (serial != serial_)
        return;  // a listener started another state: it owns the pose now
    double clipTime = Loops(*clip) ? std::fmod(time_, static_cast<double>(clip->length)) : time_;
    ApplyPose(slots_[static_cast<size_t>(current_)], static_cast<float>(clipTime));
    // Set only after the final pose is written, so the early return above does not skip it.
    posed_ = finished_;
}

// Every pass k of a loop runs from k × length; an event at e belongs to it at k × length + e.
void Animator::CollectDue(const Slot& slot, double from, double to) {
    due_.clear();
    if (slot.events.empty())
        return;
    const AnimationClip& clip = *slot.clip;
    double length = clip.length;
    // The span excludes from and includes to, so an event on a frame boundary fires once; the
    // first advance also includes from, or an event at 0 would be lost.
    auto hit = [&](double at) { return (atStart_ ? at >= from : at > from) && at <= to; };
    if (!Loops(clip)) {
        for (const AnimationEvent& e : slot.events)
            if (hit(e.time))
                due_.push_back(e);
        return;
    }
    // With length 2, a step from 1.5 to 4.5 covers passes 0 to 2. Events at 0 and 1 then fire at
    // 2, 3 and 4, while 5 is still ahead.
    auto firstPass = static_cast<long long>(std::floor(from / length));
    auto lastPass = static_cast<long long>(std::floor(to / length));
    for (long long k = firstPass; k <= lastPass; ++k) {
        double base = static_cast<double>(k) * length;
        for (const AnimationEvent& e : slot.events)
            if (e.time <= length && hit(base + e.time))
                due_.push_back(e);
    }
}

void Animator::Dispatch() {
    std::vector<AnimationEvent> due;
    // The events are copies taken out of due_, so listeners may change event lists while this loop
    // runs.
    due.swap(due_);
    uint64_t serial = serial_;
    ++dispatching_;
    for (const AnimationEvent& e : due) {
        // Index loop: a listener may add or remove listeners; shared entries outlive removal.
        // Once a listener starts another state, the rest belonged to the pass that was left.
        for (size_t i = 0; i < listeners_.size() && serial == serial_; ++i) {
            std::shared_ptr<Listener> l = listeners_[i];
            if (!l->call)
                continue;
            // An empty weak_ptr also reads as expired, so hasOwner tells a listener without an
            // owner from one whose owner is gone.
            if (l->hasOwner && l->owner.expired()) {
                l->call = nullptr;
                continue;
            }
            l->call(e);
        }
    }
    // Erasing shifts indices, so silenced entries stay until the outermost dispatch ends.
    if (--dispatching_ == 0)
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->call; });
    due.clear();
    if (due_.empty())
        due_.swap(due);  // keep the buffer
}

// Pose ----------------------------------------------------------------------------------------

void Animator::ResolveTargets(Slot& slot) {
    const auto& tracks = slot.clip->tracks;
    // Targets match tracks by index; a path not found leaves its entry empty, and ApplyPose skips
    // that track.
    slot.targets.assign(tracks.size(), Handle<GameObject>());
    for (size_t i = 0; i < tracks.size(); ++i) {
        const std::string& path = tracks[i].path;
        Transform* t = path.empty() ? &transform() : transform().Find(path);
        if (t)
            slot.targets[i] = &t->gameObject();
        else
            Warn(slot.clip->name + "/" + path, "clip \"" + slot.clip->name + "\" on " +
                                                   gameObject().name() + " animates \"" + path +
                                                   "\", which is not below it");
    }
}

// Only properties that have a track are written; when two tracks drive the same one, the later
// track wins.
void Animator::ApplyPose(Slot& slot, float clipTime) {
    const auto& tracks = slot.clip->tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        GameObject* target = slot.targets[i].Get();
        if (!target)
            continue;
        Vector3 v = tracks[i].Sample(clipTime);
        Transform& t = target->transform();
        switch (tracks[i].property) {
            case TrackProperty::Position:
                t.SetLocalPosition(v);
                break;
            case TrackProperty::Rotation:
                t.SetLocalEulerAngles(v);
                break;
            case TrackProperty::Scale:
                t.SetLocalScale(v);
                break;
        }
    }
}

// Events --------------------------------------------------------------------------------------

void Animator::ClearEvents(std::string_view clip) {
    if (Slot* s = FindSlot(clip, "clear events"))
        s->events.clear();
}

bool Animator::AddEvent(std::string_view clip, AnimationEvent event) {
    Slot* s = FindSlot(clip, "add an event");
    if (!s)
        return false;
    // Negative times become 0. Inserting after equal times keeps the order added: 2 added to 1, 2,
    // 2, 3 goes just before 3.
    event.time = std::max(0.0f, event.time);
    auto at = std::upper_bound(s->events.begin(), s->events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    s->events.insert(at, std::move(event));
    return true;
}

const std::vector<AnimationEvent>& Animator::Events(std::string_view clip) const {
    int i = Find(clip);
    return i < 0 ? kNoEvents : slots_[static_cast<size_t>(i)].events;
}

int Animator::AddEventListener(EventListener listener, const Object* owner) {
    auto l = std::make_shared<Listener>();
    l->id = nextListenerId_++;
    l->call = std::move(listener);
    if (owner) {
        l->owner = owner->LifeToken();
        l->hasOwner = true;
    }
    listeners_.push_back(std::move(l));
    return listeners_.back()->id;
}

void Animator::RemoveEventListener(int id) {
    // Clearing the call silences the entry at once, even in the middle of a dispatch; the erase
    // waits when one is running.
    for (auto& l : listeners_)
        if (l->id == id)
            l->call = nullptr;
    if (dispatching_ == 0)
        std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !l->call; });
}

}  // namespace sw
