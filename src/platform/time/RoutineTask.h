// The scheduler's record of one started routine.
#pragma once

#include "platform/time/Coroutine.h"
#include "platform/time/Routine.h"

#include <string>

namespace platform {

class Behaviour;

struct RoutineTask {
    unsigned long long id = 0;
    std::string name;
    Behaviour* owner = nullptr;
    Routine::Handle root;
    // The innermost coroutine of a nested chain: the one to resume.
    std::coroutine_handle<> leaf;
    Wait wait{WaitKind::Frame, 0, {}};
    double wakeTime = 0;
    // Frame waits never resume in the frame they were parked in.
    long parkedFrame = 0;
    bool queued = false;
    bool running = false;
    bool stopped = false;
};

} // namespace platform
