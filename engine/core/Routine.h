#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// A timed routine written as a C++20 coroutine:
//
//   Routine Respawn(Ref<GameObject> self) {
//       co_await Wait(3.0);        // game time: stretched by the time scale, stopped by 0
//       if (self) self->SetActive(true);
//   }
//
// Started with Behaviour::StartRoutine it runs synchronously up to its first wait, belongs to
// that behaviour's object and is destroyed when the object is deactivated or destroyed. A routine
// may co_await another Routine, which then runs inline as part of it. Parameters are taken by
// value or as weak handles, never by reference: the caller's frame is gone after the first wait.
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if any

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept {
                if (auto c = h.promise().continuation)
                    return c;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a routine runs it inline until it finishes.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a suspended routine is waiting for.
struct RoutineWait {
    enum class Kind { kNextFrame, kGameTime, kRealTime };
    Kind kind = Kind::kNextFrame;
    double until = 0.0;           // on the clock of `kind`
    uint64_t suspendedFrame = 0;  // a wait always lasts at least until the next frame
};

namespace detail {
// Called by the wait awaiters: records the innermost suspended coroutine of the running routine.
void SuspendCurrentRoutine(std::coroutine_handle<> leaf, RoutineWait::Kind kind, double seconds);
}  // namespace detail

struct WaitAwaiter {
    RoutineWait::Kind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        detail::SuspendCurrentRoutine(h, kind, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (at least until the next frame).
inline WaitAwaiter Wait(double seconds) {
    return {RoutineWait::Kind::kGameTime, seconds};
}
// Waits this many seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(double seconds) {
    return {RoutineWait::Kind::kRealTime, seconds};
}
// Waits until the next frame's routine phase.
inline WaitAwaiter NextFrame() {
    return {RoutineWait::Kind::kNextFrame, 0.0};
}

}  // namespace engine
