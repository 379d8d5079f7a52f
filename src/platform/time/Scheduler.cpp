/*
 * Keeps the started routines and resumes them from three queues: frame, end of frame and fixed
 * step. Start runs a routine at once; when it waits, ParkTask puts its task in the queue for that
 * wait, and the matching Resume call picks it up. Queues hold plain pointers into `tasks`, so a
 * stopped task's record outlives its coroutine until no queue refers to it.
 */
#include "platform/time/Scheduler.h"

#include "platform/Engine.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Guard.h"
#include "platform/scenes/AsyncOperation.h"

#include <algorithm>
#include <climits>

namespace platform {

void ParkTask(RoutineTask* task, Wait wait) {
    Engine& engine = task->owner->engine();
    engine.scheduler.Park(task, std::move(wait), engine.clock.Time(), engine.clock.FrameCount());
}

Scheduler::~Scheduler() {
    for (auto& [id, task] : tasks)
        if (task->root) task->root.destroy();
}

RoutineHandle Scheduler::Start(Behaviour& owner, std::string name, Routine routine) {
    // A routine refused here or below is destroyed with the `routine` parameter, since Release has
    // not been called.
    if (!routine) return {};
    if (!owner.gameObject()->activeInHierarchy()) {
        Log::Warning("Routine '" + name + "' not started: " + owner.gameObject()->path() +
                     " is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId++;
    task->name = std::move(name);
    task->owner = &owner;
    task->root = routine.Release();
    task->leaf = task->root;
    task->root.promise().task = task.get();
    RoutineTask* raw = task.get();
    tasks.emplace(raw->id, std::move(task));
    owner.routines.push_back(raw);
    // A routine that ends in its first run is freed by Resume.
    RoutineHandle handle{raw->id};
    Resume(raw);
    return handle;
}

void Scheduler::Stop(RoutineHandle handle) {
    auto found = tasks.find(handle.id);
    if (found != tasks.end()) Kill(found->second.get());
}

void Scheduler::Stop(Behaviour& owner, std::string_view name) {
    // A copy, because Kill erases from owner.routines.
    auto routines = owner.routines;
    for (RoutineTask* task : routines)
        if (task->name == name) Kill(task);
}

void Scheduler::StopAll(Behaviour& owner) {
    auto routines = owner.routines;
    for (RoutineTask* task : routines)
        Kill(task);
}

void Scheduler::Park(RoutineTask* task, Wait wait, double now, long frame) {
    task->parkedFrame = frame;
    // Seconds(0.5) parked at time 10 wakes at 10.5 or later.
    task->wakeTime = wait.kind == WaitKind::Seconds ? now + wait.seconds : 0;
    task->queued = true;
    switch (wait.kind) {
    case WaitKind::EndOfFrame:
        endOfFrameQueue.push_back(task);
        break;
    case WaitKind::FixedStep:
        fixedQueue.push_back(task);
        break;
    default:
        frameQueue.push_back(task);
        break;
    }
    task->wait = std::move(wait);
}

void Scheduler::Resume(RoutineTask* task) {
    task->running = true;
    Guarded(task->owner, "Routine '" + task->name + "'", [&] {
        try {
            task->leaf.resume();
        } catch (...) {
            // A throw from a nested routine leaves the root not done, so this flag is what makes
            // the Kill below destroy the chain.
            task->stopped = true;
            throw;
        }
    });
    task->running = false;
    if (task->stopped || task->root.done()) Kill(task);
}

void Scheduler::Kill(RoutineTask* task) {
    task->stopped = true;
    // A coroutine can't be destroyed while it executes; Resume calls Kill again once control is
    // back.
    if (task->running) return;
    if (task->root) {
        task->root.destroy();
        task->root = {};
        auto& owned = task->owner->routines;
        owned.erase(std::remove(owned.begin(), owned.end(), task), owned.end());
    }
    // A queued task is left for ResumeQueue to free, as its pointer is still in a queue or in the
    // batch being run.
    if (!task->queued) Free(task);
}

void Scheduler::Free(RoutineTask* task) {
    tasks.erase(task->id);
}

void Scheduler::ResumeQueue(std::vector<RoutineTask*>& queue, double now, long frame) {
    // The batch keeps its capacity from frame to frame; tasks parked meanwhile wait for the next.
    resuming.swap(queue);
    for (RoutineTask* task : resuming) {
        task->queued = false;
        if (task->stopped) {
            Free(task);
            continue;
        }
        const Wait& wait = task->wait;
        // A task parked in frame 7 stays queued through frame 7, even if its time has come, and
        // can resume from frame 8.
        bool ready = task->parkedFrame < frame &&
                     (wait.kind == WaitKind::Seconds     ? now >= task->wakeTime
                      : wait.kind == WaitKind::Operation ? wait.operation->isDone()
                                                         : true);
        if (!ready) {
            task->queued = true;
            queue.push_back(task);
            continue;
        }
        Resume(task);
    }
    resuming.clear();
}

size_t Scheduler::RunningCount() const {
    // Stopped tasks still parked in a queue are freed when the queue next comes round.
    return static_cast<size_t>(std::count_if(tasks.begin(), tasks.end(),
                                             [](auto& entry) { return !entry.second->stopped; }));
}

void Scheduler::ResumeFrame(double now, long frame) {
    ResumeQueue(frameQueue, now, frame);
}
void Scheduler::ResumeEndOfFrame() {
    // LONG_MAX passes the frame test, so a task may resume in the frame it was parked in. The 0
    // goes unread: this queue holds no Seconds waits.
    ResumeQueue(endOfFrameQueue, 0, LONG_MAX);
}
void Scheduler::ResumeFixedStep() {
    ResumeQueue(fixedQueue, 0, LONG_MAX);
}

} // namespace platform
