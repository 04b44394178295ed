#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Blink(Light& l) {
//         for (;;) { l.Toggle(); co_await WaitForSeconds(0.5f); }
//     }
//     component->StartCoroutine(Blink(light));
//
// A routine runs at once up to its first wait, then the world resumes it when the wait is over.
// It belongs to an object and stops with it (destroyed or deactivated), or by its handle.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace sw {

struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;  // scaled game time: stands still at time scale 0
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitForFrame {};  // the next frame's routine step
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

struct Routine {
    enum class WaitKind { None, Frame, Seconds, Realtime, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitAmount = 0;
        std::function<bool()> waitPredicate;
        std::coroutine_handle<promise_type> waitChild;  // owned by this promise while awaited
        std::exception_ptr failure;  // what ended the routine, reported by its scheduler

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w) {
            Set(WaitKind::Seconds, w.seconds);
            return {};
        }
        Awaiter await_transform(WaitForSecondsRealtime w) {
            Set(WaitKind::Realtime, w.seconds);
            return {};
        }
        Awaiter await_transform(WaitForFrame) {
            Set(WaitKind::Frame, 0);
            return {};
        }
        Awaiter await_transform(WaitUntil w) {
            Set(WaitKind::Until, 0);
            waitPredicate = std::move(w.predicate);
            return {};
        }
        // Awaiting another routine runs it to completion first, stepping it like any routine.
        Awaiter await_transform(Routine child) {
            Set(WaitKind::Child, 0);
            waitChild = std::exchange(child.handle_, {});
            return {};
        }
        ~promise_type() {
            if (waitChild)
                waitChild.destroy();
        }

    private:
        void Set(WaitKind kind, double amount) {
            waitKind = kind;
            waitAmount = amount;
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Identifies a started routine; Stop via the world's scheduler or the owner.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace sw
