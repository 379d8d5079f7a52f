// A procedure that runs across frames on a behaviour, as a C++20 coroutine.
#pragma once

#include "platform/time/Coroutine.h"

#include <memory>
#include <utility>

namespace platform {

class AsyncOperation;
struct RoutineTask;

enum class WaitKind { Seconds, Frame, EndOfFrame, FixedStep, Operation };

struct Wait {
    WaitKind kind;
    double seconds = 0;
    std::shared_ptr<AsyncOperation> operation;
};

// Parks the running task on the scheduler until its wait is over.
void ParkTask(RoutineTask* task, Wait wait);

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        // The failure reaches the scheduler, which logs it and stops the routine.
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it inside the awaiting one until it ends.
    bool await_ready() const { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const {}

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

struct WaitAwaiter {
    Wait wait;
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle self) const;
    void await_resume() const {}
};

inline WaitAwaiter Seconds(double seconds) {
    return {{WaitKind::Seconds, seconds, {}}};
}
inline WaitAwaiter NextFrame() {
    return {{WaitKind::Frame, 0, {}}};
}
inline WaitAwaiter EndOfFrame() {
    return {{WaitKind::EndOfFrame, 0, {}}};
}
inline WaitAwaiter NextFixedStep() {
    return {{WaitKind::FixedStep, 0, {}}};
}
inline WaitAwaiter Until(std::shared_ptr<AsyncOperation> operation) {
    return {{WaitKind::Operation, 0, std::move(operation)}};
}

// Identifies a started routine for stopping it.
struct RoutineHandle {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace platform
