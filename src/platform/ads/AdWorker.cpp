/*
 * Runs queued jobs one at a time, oldest first, on its own thread, or straight inside Run in the
 * browser. One condition variable wakes both the loop and callers waiting in Forget or Flush.
 */
#include "platform/ads/AdWorker.h"

#include <algorithm>

namespace platform {

#ifdef __EMSCRIPTEN__
// A page in the browser runs no threads: there each report runs on the main loop when it comes,
// which Flush would have waited for anyway.
AdWorker::AdWorker() = default;
AdWorker::~AdWorker() = default;

void AdWorker::Run(const void*, std::function<void()> job) {
    job();
}

void AdWorker::Forget(const void*) {}

void AdWorker::Flush() {}
#else
AdWorker::AdWorker() : thread([this] { Loop(); }) {}

AdWorker::~AdWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Waiting jobs are dropped; only one already running is finished before the join.
        jobs.clear();
    }
    changed.notify_all();
    thread.join();
}

void AdWorker::Run(const void* owner, std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back({owner, std::move(job)});
    }
    changed.notify_all();
}

void AdWorker::Forget(const void* owner) {
    std::unique_lock lock(mutex);
    std::erase_if(jobs, [owner](const Job& job) { return job.owner == owner; });
    // The running job has already left the queue, so it needs its own wait; a job forgetting its
    // own owner would wait forever.
    changed.wait(lock, [&] { return running != owner; });
}

void AdWorker::Flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return jobs.empty() && running == nullptr; });
}

void AdWorker::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return stopping || !jobs.empty(); });
        if (stopping) return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        running = job.owner;
        // Unlocked during the work, so that Run can queue more meanwhile, even from the job
        // itself.
        lock.unlock();
        job.work();
        lock.lock();
        running = nullptr;
        changed.notify_all();
    }
}

#endif

} // namespace platform
