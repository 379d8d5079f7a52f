/*
 * Holds posted calls under a mutex until Drain takes them all at once.
 */
#include "platform/services/MainThreadQueue.h"

#include "platform/objects/Guard.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // The calls run unlocked, as one that posts would otherwise lock the mutex again.
        batch.swap(calls);
    }
    for (auto& call : batch)
        Guarded(nullptr, "Service callback", call);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex);
    return calls.size();
}

} // namespace platform
