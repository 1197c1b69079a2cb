#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RoutineScheduler;

// Handle of a started routine; stale handles (finished or stopped routines) are detected, never followed.
struct RoutineHandle {
    RoutineScheduler* scheduler = nullptr;
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
};

// A frame-stepped routine: a C++20 coroutine that co_awaits the waits below.
// Created suspended; it runs only once started on a component.
class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        uint32_t index = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await SubRoutine(): starts it on the same component and waits until it ends.
    struct Awaiter;
    Awaiter operator co_await() &&;

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::Awaiter {
    Routine child;
    RoutineHandle started;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle waiter);
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this), {}};
}

// Waits. Frames and seconds are distinct types so a count never turns into a duration.
struct WaitFrames {
    int count;
    explicit WaitFrames(int frames) : count(frames) {}
    template <std::floating_point F>
    WaitFrames(F) = delete;

    bool await_ready() const noexcept { return count <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitFrames NextFrame() {
    return WaitFrames(1);
}

// Game (scaled) seconds.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    template <std::integral I>
    WaitSeconds(I) = delete;

    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Unscaled seconds: unaffected by the time scale.
struct WaitRealSeconds {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    template <std::integral I>
    WaitRealSeconds(I) = delete;

    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// After this frame has rendered (or the next frame's end when already there).
struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Checked at once, then once a frame in the routine phase.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}

    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}

    bool await_ready() const { return !condition || !condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// co_await handle: waits until that routine finishes or is stopped.
struct RoutineHandleAwaiter {
    RoutineHandle target;
    bool await_ready() const { return !target.IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
inline RoutineHandleAwaiter operator co_await(RoutineHandle h) {
    return {h};
}

}  // namespace engine
