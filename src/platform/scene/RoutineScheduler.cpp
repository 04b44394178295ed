#include "platform/scene/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace sw {
namespace {
// Sixty steps of 1/60 s add up to a hair under one second; a wait should still end on that frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // Game code does not throw; if a library does, the routine ends and the game goes on. The
    // scheduler logs it, as only it knows the object the routine ran on.
    failure = std::current_exception();
}

namespace {

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

}  // namespace

void RoutineScheduler::ReportFailure(const Entry& e, const std::exception_ptr& failure) {
    std::string where = "a free routine";
    if (e.hasOwner) {
        if (const Component* c = e.owner.Get())
            where = "a routine on \"" + c->gameObject().name() + "\"";
    }
    log::Error(where + " ended by an exception: " + log::Shorten(Describe(failure), 300));
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        Kill(*e);
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    auto h = routine.Release();
    if (!h)
        return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->stack.push_back(h);
    entry->owner = owner;
    entry->hasOwner = owner != nullptr;
    if (owner)
        ++owner->routineCount_;
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    Advance(*e);
    return RoutineHandle(e->id);
}

void RoutineScheduler::Advance(Entry& e) {
    // Resume the innermost routine; when one finishes, the one that awaited it goes on at once.
    while (!e.dead && !e.stack.empty()) {
        auto top = e.stack.back();
        e.resuming = true;
        top.resume();
        e.resuming = false;
        if (e.dead)
            break;  // stopped from inside itself
        auto& promise = top.promise();
        if (top.done()) {
            if (promise.failure)
                ReportFailure(e, std::exchange(promise.failure, nullptr));
            top.destroy();
            e.stack.pop_back();
            continue;
        }
        if (promise.waitKind == Routine::WaitKind::Child) {
            auto child = std::exchange(promise.waitChild, {});
            promise.waitKind = Routine::WaitKind::None;
            e.stack.push_back(child);
            continue;  // the child runs to its first wait right away
        }
        Arm(e);
        return;
    }
    if (e.dead) {
        for (auto h : e.stack)
            h.destroy();
        e.stack.clear();
    }
    if (e.stack.empty())
        Kill(e);
}

void RoutineScheduler::Arm(Entry& e) {
    const auto& p = e.stack.back().promise();
    switch (p.waitKind) {
        case Routine::WaitKind::Seconds:
            e.resumeAt = time_.time() + p.waitAmount;
            break;
        case Routine::WaitKind::Realtime:
            e.resumeAt = time_.realtimeSinceStartup() + p.waitAmount;
            break;
        default:
            break;
    }
    e.resumeFrame = time_.frameCount() + 1;
}

bool RoutineScheduler::Ready(const Entry& e) const {
    const auto& p = e.stack.back().promise();
    // Every wait lasts at least into the next frame, as a zero-second wait does in the engine.
    if (time_.frameCount() < e.resumeFrame)
        return false;
    switch (p.waitKind) {
        case Routine::WaitKind::Seconds:
            return time_.time() >= e.resumeAt - kTimeSlack;
        case Routine::WaitKind::Realtime:
            return time_.realtimeSinceStartup() >= e.resumeAt - kTimeSlack;
        case Routine::WaitKind::Until:
            return !p.waitPredicate || p.waitPredicate();
        default:
            return true;
    }
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.hasOwner) {
        if (Component* c = e.owner.Get())
            --c->routineCount_;
        e.hasOwner = false;
    }
    e.dead = true;
    if (e.resuming)
        return;  // its frame is still running; Advance frees it on return
    for (auto h : e.stack)
        h.destroy();
    e.stack.clear();
}

void RoutineScheduler::Step() {
    stepping_ = true;
    const size_t count = entries_.size();  // routines started during the step wait for the next
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.dead)
            continue;
        if (e.hasOwner && !e.owner) {  // the owner was freed without telling us
            e.hasOwner = false;
            Kill(e);
            continue;
        }
        if (Ready(e))
            Advance(e);
    }
    stepping_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->dead && !e->resuming; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id() && !e->dead)
            Kill(*e);
    if (!stepping_)
        std::erase_if(entries_, [](const auto& e) { return e->dead && !e->resuming; });
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    if (!owner || owner->routineCount_ == 0)
        return;
    for (auto& e : entries_)
        if (!e->dead && e->hasOwner && e->owner.Get() == owner)
            Kill(*e);
    if (!stepping_)
        std::erase_if(entries_, [](const auto& e) { return e->dead && !e->resuming; });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle.id() && !e->dead; });
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

}  // namespace sw
