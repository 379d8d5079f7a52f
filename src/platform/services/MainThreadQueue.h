// Calls that other threads (the ad services) hand to the main thread; the engine runs them at the
// start of each frame, in the order they came.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    // Any thread.
    void Post(std::function<void()> call);
    // Main thread: runs what was posted before it began; what those calls post waits for the
    // next drain. A failing call is logged and the others still run.
    void Drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

} // namespace platform
