#pragma once
// Runs the world's routines once a frame, after component updates.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace sw {

class Component;
class GameObject;
class Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. owner may be null (a free routine).
    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t RunningCount() const;

    void Step();  // once a frame

private:
    struct Entry {
        uint64_t id = 0;
        // The innermost awaited routine is the one stepped; the stack unwinds as each finishes.
        std::vector<std::coroutine_handle<Routine::promise_type>> stack;
        Handle<Component> owner;
        bool hasOwner = false;
        double resumeAt = 0;
        long resumeFrame = 0;
        bool dead = false;
        bool resuming = false;
    };

    void Advance(Entry& e);  // resumes once and settles the new wait
    bool Ready(const Entry& e) const;
    void Arm(Entry& e);
    void Kill(Entry& e);
    static void ReportFailure(const Entry& e, const std::exception_ptr& failure);

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;  // stable addresses while stepping
    uint64_t nextId_ = 1;
    bool stepping_ = false;
};

}  // namespace sw
