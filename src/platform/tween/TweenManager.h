#pragma once
// The world's tweens: a pool of slots advanced once a frame in the Update phase, after the
// timers. Game code uses the shortcuts and handles; this is the machinery behind them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Singleton.h"
#include "platform/tween/TweenSlot.h"

namespace sw::tween {

class TweenManager : public Singleton<TweenManager> {
public:
    TweenManager() = default;
    ~TweenManager() override;

    // The manager a handle belongs to, if its world is still current.
    static TweenManager* For(const TweenRef& handle);
    // The live slot behind a handle.
    detail::Slot* Find(const TweenRef& handle);

    // A fresh slot playing from the next frame; fill it in, then hand out MakeHandle<H>(index).
    detail::Slot& Create(detail::Kind kind, double duration, uint32_t& index);
    template <class H>
    H MakeHandle(uint32_t index) const {
        return H(world_->epoch(), index, slots_[index]->generation);
    }

    // Operations behind the handles.
    void Kill(const TweenRef& tween, bool complete);
    void Complete(const TweenRef& tween);
    void Restart(const TweenRef& tween, bool play);
    void From(const TweenRef& tween);
    // Places `child` in `sequence` at `at` seconds; false (with a warning) when it cannot.
    bool Nest(const TweenRef& sequence, const TweenRef& child, double at);
    void AddCallback(const TweenRef& sequence, double at, std::function<void()> action);
    void AddInterval(const TweenRef& sequence, double seconds, bool prepend);

    int KillTarget(const void* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* target) const;
    // Live tweens outside sequences.
    size_t ActiveCount() const;

protected:
    void Init() override;

private:
    using Slot = detail::Slot;

    // Playback (TweenPlayback.cpp). Every step that can run a callback answers false once the
    // tween being advanced was killed meanwhile or lost its object; the caller then stops.
    void UpdateAll();
    void Advance(uint32_t index, double dt);
    bool Goto(uint32_t index, double target, bool callbacks);
    bool ApplyLoop(uint32_t index, int loop, double local, bool callbacks);
    bool MoveTimeline(uint32_t index, double position, bool callbacks);
    bool MoveChild(const detail::SequenceItem& item, double position, bool callbacks);
    bool Fire(const std::function<void()>& action);
    bool RootAlive() const;
    void FinishRoot(uint32_t index);

    // Values (TweenValues.cpp).
    bool Startup(uint32_t index);
    void ComputeChange(Slot& s);
    detail::Value Read(const Slot& s) const;
    bool Apply(uint32_t index, float eased, int loop);
    void ApplyPath(Slot& s, float fraction);
    bool LinkAlive(const Slot& s) const;

    // Pool.
    Slot* Live(uint32_t index);
    // A sequence that may still be built, or null with a warning.
    Slot* Buildable(const TweenRef& sequence);
    void KillIndex(uint32_t index, bool complete);
    void CompleteIndex(uint32_t index);
    void Retire(uint32_t index, bool callOnKill);
    void Sweep();

    // The tween a frame or an operation is advancing, and whether it lost its object.
    struct Root {
        uint32_t index = 0;
        uint32_t generation = 0;
        bool lost = false;
    };
    // Makes a tween the root for the length of an operation.
    class RootScope {
    public:
        RootScope(TweenManager& m, uint32_t index) : m_(m), saved_(m.root_) {
            m.root_ = {index, m.slots_[index]->generation, false};
        }
        ~RootScope() { m_.root_ = saved_; }
        RootScope(const RootScope&) = delete;
        RootScope& operator=(const RootScope&) = delete;

    private:
        TweenManager& m_;
        Root saved_;
    };

    std::vector<std::unique_ptr<Slot>> slots_;  // stable addresses while callbacks run
    std::vector<uint32_t> running_;             // live top-level tweens, oldest first
    std::vector<uint32_t> retired_;             // cleared at the end of the next update
    std::vector<uint32_t> free_;
    Root root_;
    World* world_ = nullptr;
    uint64_t systemId_ = 0;
};

}  // namespace sw::tween
