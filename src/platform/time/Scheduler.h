// Runs routines: resumes each at the phase of the frame its wait names.
#pragma once

#include "platform/time/Routine.h"
#include "platform/time/RoutineTask.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Behaviour;

class Scheduler {
public:
    ~Scheduler();

    RoutineHandle Start(Behaviour& owner, std::string name, Routine routine);
    void Stop(RoutineHandle handle);
    void Stop(Behaviour& owner, std::string_view name);
    void StopAll(Behaviour& owner);
    void Park(RoutineTask* task, Wait wait, double now, long frame);

    // Frame and seconds waits, and waits for an operation to finish.
    void ResumeFrame(double now, long frame);
    void ResumeEndOfFrame();
    void ResumeFixedStep();

    size_t RunningCount() const;

private:
    void Resume(RoutineTask* task);
    void Kill(RoutineTask* task);
    void Free(RoutineTask* task);
    void ResumeQueue(std::vector<RoutineTask*>& queue, double now, long frame);

    std::unordered_map<unsigned long long, std::unique_ptr<RoutineTask>> tasks;
    std::vector<RoutineTask*> frameQueue;
    std::vector<RoutineTask*> endOfFrameQueue;
    std::vector<RoutineTask*> fixedQueue;
    std::vector<RoutineTask*> resuming;
    unsigned long long nextId = 1;
};

} // namespace platform
