/*
 * Keeps a list of timed jobs on the main thread and passes the due ones to the worker each frame,
 * and shows one tracked house ad at a time. Owner pointers serve only as tags to find what Forget
 * must drop.
 */
#include "platform/ads/HouseAds.h"

#include "platform/Engine.h"
#include "platform/ads/HouseAdPlayer.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Template.h"
#include "platform/scenes/SceneManager.h"
#include "platform/time/Clock.h"

namespace platform {

HouseAds::HouseAds(MainThreadQueue& queue, const Clock& clock, HouseAdMode mode)
    : mainThread(&queue), clock(clock), adMode(mode) {}

HouseAds::~HouseAds() = default;

double HouseAds::now() const {
    return clock.UnscaledTime();
}

void HouseAds::At(const void* owner, double time, std::function<void()> job) {
    timed.push_back({owner, time, std::move(job)});
}

void HouseAds::Tick() {
    double time = now();
    std::vector<Timed> due;
    std::erase_if(timed, [&](Timed& entry) {
        // A job set for 10.5 runs in the first Tick whose time is 10.5 or later. Jobs due together
        // run in the order they were added, not by time.
        if (entry.time > time) return false;
        due.push_back(std::move(entry));
        return true;
    });
    for (auto& entry : due)
        worker.Run(entry.owner, std::move(entry.job));
    // Their reports come from the services' thread, yet in step with the frames, so that a run
    // with the same inputs plays the same.
    worker.Flush();
}

void HouseAds::Play(const void* owner, const std::string& templatePath,
                    std::function<void(bool)> ended) {
    const Template* shape = Resources::Load<Template>(templatePath);
    GameObject* copy = shape ? Instantiate(*shape) : nullptr;
    HouseAdPlayer* player = copy ? copy->GetComponent<HouseAdPlayer>() : nullptr;
    if (!player) {
        Log::Error("No house ad to show at " + templatePath);
        if (copy) Object::Destroy(copy);
        // Called before Play returns, so the caller must be ready for the answer by then.
        ended(false);
        return;
    }
    SceneManager::DontDestroyOnLoad(copy);
    // Set after the copy is made, which is early enough: enabling the player only refreshes its
    // display.
    player->ended = std::move(ended);
    shown = player;
    shownOwner = owner;
}

bool HouseAds::playing() const {
    // An ad that has ended lives on until the deferred destroys, so the pending flag is checked
    // too.
    return shown && !shown->gameObject()->isDestroyPending();
}

void HouseAds::Forget(const void* owner) {
    std::erase_if(timed, [owner](const Timed& entry) { return entry.owner == owner; });
    // Once this returns, no job of the owner is waiting or running, so the owner may be freed.
    worker.Forget(owner);
    if (shown && shownOwner == owner) {
        // Cleared first, so the ad goes without reporting to its owner.
        shown->ended = nullptr;
        Object::Destroy(shown->gameObject());
        shown = nullptr;
    }
}

} // namespace platform
