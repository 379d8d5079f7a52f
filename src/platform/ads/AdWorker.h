// The stand-in ad services' own thread: it runs their reports one after another, as a real
// service reports from its thread. Jobs are tagged with their owner, so that an owner going away
// takes its waiting jobs with it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class AdWorker {
public:
    AdWorker();
    ~AdWorker();
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Run(const void* owner, std::function<void()> job);
    // Drops the owner's waiting jobs and waits for its running one to end.
    void Forget(const void* owner);
    // Waits until every job handed over so far has run.
    void Flush();

private:
    struct Job {
        const void* owner;
        std::function<void()> work;
    };
    void Loop();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;
    const void* running = nullptr;
    bool stopping = false;
    std::thread thread;
};

} // namespace platform
