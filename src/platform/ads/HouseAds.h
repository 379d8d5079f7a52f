// The stand-in ad services' shared machinery: their mode, their own thread, loads that finish
// after a while, and the full-screen house ads drawn from content. Nothing leaves the device.
#pragma once

#include "platform/ads/AdWorker.h"
#include "platform/ads/HouseAdMode.h"
#include "platform/objects/Ref.h"
#include "platform/services/MainThreadQueue.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class Clock;
class HouseAdPlayer;

class HouseAds {
public:
    static constexpr const char* videoTemplate = "Templates/Ads/HouseVideo";
    static constexpr const char* cardTemplate = "Templates/Ads/HouseCard";

    HouseAds(MainThreadQueue& queue, const Clock& clock, HouseAdMode mode);
    ~HouseAds();

    HouseAdMode mode() const { return adMode; }
    MainThreadQueue& queue() const { return *mainThread; }
    double loadSeconds() const { return adMode == HouseAdMode::Slow ? 5.0 : 0.5; }
    // Seconds of real time since the run began.
    double now() const;

    // Main thread. The job runs on the services' thread once that time has come.
    void At(const void* owner, double time, std::function<void()> job);
    void Report(const void* owner, std::function<void()> job) { At(owner, now(), std::move(job)); }
    // Shows a house ad; `ended` hears, on the main thread, whether it was watched to its end.
    void Play(const void* owner, const std::string& templatePath, std::function<void(bool)> ended);
    bool playing() const;
    // Drops everything the owner still waits for, its ad on screen too.
    void Forget(const void* owner);
    // Main thread, each frame: hands what is due to the services' thread and waits for it, so
    // that its reports are in the queue before the frame hands them over.
    void Tick();

private:
    struct Timed {
        const void* owner;
        double time;
        std::function<void()> job;
    };

    MainThreadQueue* mainThread;
    const Clock& clock;
    HouseAdMode adMode;
    std::vector<Timed> timed;
    Ref<HouseAdPlayer> shown;
    const void* shownOwner = nullptr;
    AdWorker worker;
};

} // namespace platform
