/*
 * Starts a small coroutine on the given behaviour; it takes the task by value, as it outlives the
 * call.
 */
#include "core/Timer.h"

namespace {

platform::Routine RunAfter(float delay, Task task) {
    co_await platform::Seconds(delay);
    task();
}

} // namespace

void Timer::Schedule(platform::Behaviour& behaviour, float delay, Task task) {
    behaviour.StartRoutine(RunAfter(delay, std::move(task)));
}
