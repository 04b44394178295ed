#pragma once
// Plays keyframed clips on an object and its children, one state at a time (a state is the
// clip of that name), on game time (scaled) times the animator's speed and the state's speed,
// and fires the clips' events to its listeners.
//
//     animator->Play("walk");               // already playing "walk": it keeps running
//     animator->PlayFromStart("Part_1");    // from the start, whatever plays
//     animator->ClearEvents("Paper");
//     animator->AddEvent("Paper", {.functionName = "Finish", .time = 6});
//     animator->AddEventListener([this](const AnimationEvent& e) { OnClipEvent(e); }, this);
//
// Events: every animator keeps its own event list per clip, which the game may rebuild at run
// time. Each event fires exactly once per pass through its time, in time order, however far
// one frame jumps: a long frame fires the rest of the current pass, each whole loop pass it
// spans, then the start of the last one. Events at time 0 fire on the state's first frame, an
// event at the very end of a clip once the end is reached; one past the end never fires.
//
// When its object becomes active the animator plays its default state from the start, if it
// has one (a pooled object replays its clip each time it is handed out).
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sw {

class Animator : public Component {
public:
    using EventListener = std::function<void(const AnimationEvent&)>;

    // Clips -----------------------------------------------------------------------------
    // A clip of a name already taken replaces that one (and its events).
    void AddClip(AnimationClip clip);
    bool HasState(std::string_view name) const { return Find(name) >= 0; }
    // The length of the clip of that name, 0 when there is none.
    float GetClipLength(std::string_view name) const;
    std::vector<std::string> StateNames() const;
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const { return defaultState_; }

    // Playing ---------------------------------------------------------------------------
    // Plays a state; the state already playing keeps running where it is (a given speed
    // applies to it). An unknown state is a warning, once per name.
    void Play(std::string_view state);
    void Play(std::string_view state, float speed);
    // From normalizedTime (0: the start), even when the state is already playing.
    void PlayFromStart(std::string_view state, float speed = 1, float normalizedTime = 0);
    void Stop();  // nothing plays; the pose stays
    const std::string& currentState() const;
    bool IsPlaying(std::string_view state) const {
        return current_ >= 0 && currentState() == state;
    }
    // The current state's time over its length: a once clip stops at 1, a loop counts on (2.25
    // is a quarter into its third pass). 0 when nothing plays.
    float normalizedTime() const;
    bool finished() const { return finished_; }  // a once clip reached its end

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    float stateSpeed() const { return stateSpeed_; }

    // Events ----------------------------------------------------------------------------
    void ClearEvents(std::string_view clip);
    bool AddEvent(std::string_view clip, AnimationEvent event);
    // Empty for an unknown clip.
    const std::vector<AnimationEvent>& Events(std::string_view clip) const;
    // With an owner, the listener falls silent once that object is freed.
    int AddEventListener(EventListener listener, const Object* owner = nullptr);
    void RemoveEventListener(int id);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Slot {
        std::shared_ptr<const AnimationClip> clip;
        std::vector<AnimationEvent> events;       // by time; equal times keep the order added
        std::vector<Handle<GameObject>> targets;  // per track; empty when not yet looked up
    };
    struct Listener {
        int id = 0;
        EventListener call;
        std::weak_ptr<char> owner;
        bool hasOwner = false;
    };

    int Find(std::string_view name) const;
    Slot* FindSlot(std::string_view name, const char* action);
    void Begin(int slot, float speed, float normalizedTime);
    void Advance(double step);
    void CollectDue(const Slot& slot, double from, double to);
    void Dispatch();
    void ResolveTargets(Slot& slot);
    void ApplyPose(Slot& slot, float clipTime);
    void Warn(std::string_view name, const std::string& message);

    std::vector<Slot> slots_;
    std::string defaultState_;
    int current_ = -1;
    double time_ = 0;       // seconds into the current state, counting on through loops
    bool atStart_ = false;  // the next advance includes events at the very start time
    bool finished_ = false;
    bool posed_ = false;   // a finished once clip needs no more sampling
    uint64_t serial_ = 0;  // changes whenever a state (re)starts or stops
    float speed_ = 1;
    float stateSpeed_ = 1;
    std::vector<AnimationEvent> due_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    int nextListenerId_ = 1;
    int dispatching_ = 0;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace sw
