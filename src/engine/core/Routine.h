#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace vantrel {

/// What a routine is waiting for. Make one with Seconds, NextFrame, EndOfFrame or Until.
struct Wait {
    Wait() = default;
    Wait(double seconds, bool endOfFrame, std::function<bool()> condition = {})
        : SecondsLeft(seconds), IsEndOfFrame(endOfFrame), Condition(std::move(condition)) {}

    double SecondsLeft = 0;
    bool IsEndOfFrame = false;
    std::function<bool()> Condition;

    bool await_ready() const { return Condition && Condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().Waiting = *this;
    }
    void await_resume() const {}
};

/// Frame time, counted from the next frame on; so even no time takes one frame.
inline Wait Seconds(double seconds) {
    return {seconds, false};
}

inline Wait NextFrame() {
    return {0, false};
}

/// The end of this frame; from there, the end of the next.
inline Wait EndOfFrame() {
    return {0, true};
}

/// Tested at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
    return {0, false, std::move(condition)};
}

/// A coroutine that runs over several frames; see `Component::StartRoutine`. It may await a Wait or another Routine.
/// Take its parameters by value, and make it a method, not a lambda: it outlives the call that starts it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;
        Routine* Inner = nullptr;
        std::exception_ptr Thrown;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Thrown = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    ~Routine();

    /// Runs to the next wait. False when the routine has ended.
    bool Resume();
    Wait& Waiting();

    bool await_ready() const { return false; }
    void await_suspend(Handle outer) { outer.promise().Inner = this; }
    void await_resume() const {}

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

} // namespace vantrel
