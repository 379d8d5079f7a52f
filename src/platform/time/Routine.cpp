/*
 * Chains nested coroutines under one task, whose leaf is the one to resume. Awaiting a routine
 * moves the leaf to the child, and the child's end moves it back.
 */
#include "platform/time/Routine.h"

#include "platform/time/RoutineTask.h"

namespace platform {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    auto& promise = self.promise();
    if (promise.continuation) {
        promise.task->leaf = promise.continuation;
        return promise.continuation;
    }
    // The root has no continuation, so control returns to whoever resumed the task.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
    RoutineTask* task = parent.promise().task;
    handle.promise().task = task;
    handle.promise().continuation = parent;
    task->leaf = handle;
    return handle;
}

void WaitAwaiter::await_suspend(Routine::Handle self) const {
    RoutineTask* task = self.promise().task;
    task->leaf = self;
    ParkTask(task, wait);
}

} // namespace platform
