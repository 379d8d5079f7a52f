// Runs a task once after a delay of game time, on a routine of the behaviour the caller names, so
// that the task is dropped when that behaviour's object goes away first.
#pragma once

#include "platform/objects/Behaviour.h"

#include <functional>

using Task = std::function<void()>;

class Timer {
public:
    // Returns at once; even a delay of 0 runs the task on a later frame.
    static void Schedule(platform::Behaviour& behaviour, float delay, Task task);
};
