/*
 * Keeps one video ready and reports how each showing ended. Initialize and the end of a showing
 * both call Prepare, which sets ready after the load time; Show uses that up. Results go through
 * Report, which posts them to the main thread queue and holds the listener weakly.
 */
#include "platform/ads/HouseSecondService.h"

#include <memory>

namespace platform {

HouseSecondService::HouseSecondService(HouseAds& house) : house(house) {}

HouseSecondService::~HouseSecondService() {
    house.Forget(this);
}

void HouseSecondService::Initialize(const std::string& gameId) {
    initialized = !gameId.empty();
    Prepare();
}

void HouseSecondService::Prepare() {
    // Fail mode still counts as filling: the video becomes ready and Show then reports Failed.
    bool fills = house.mode() != HouseAdMode::None && house.mode() != HouseAdMode::Skip;
    if (!initialized || !fills || ready) return;
    house.At(this, house.now() + house.loadSeconds(), [this] { ready = true; });
}

bool HouseSecondService::IsReady(const std::string& placementId) const {
    return ready && !placementId.empty();
}

void HouseSecondService::Show(const std::string& placementId, const Object& owner,
                              std::function<void(ShowResult)> result) {
    // A refused showing leaves ready as it was, so a prepared video is kept for the next call.
    if (!IsReady(placementId) || house.mode() == HouseAdMode::Fail || house.playing()) {
        Report(owner, std::move(result), ShowResult::Failed);
        return;
    }
    ready = false;
    std::weak_ptr<ObjectHandle> listener = owner.Handle();
    house.Play(this, HouseAds::videoTemplate, [this, listener, result](bool watched) {
        // The owner may go while the video plays; its result is then dropped, but the next video
        // is still prepared.
        if (auto alive = listener.lock(); alive && alive->target)
            Report(*alive->target, result, watched ? ShowResult::Finished : ShowResult::Skipped);
        Prepare();
    });
}

void HouseSecondService::Report(const Object& owner, std::function<void(ShowResult)> result,
                                ShowResult value) {
    // Reported from the services' thread; dropped on the main thread if the listener is gone.
    std::weak_ptr<ObjectHandle> listener = owner.Handle();
    // The queue is captured by itself, so the posted call does not need this service.
    MainThreadQueue& queue = house.queue();
    house.Report(this, [&queue, listener, result = std::move(result), value] {
        queue.Post([listener, result, value] {
            if (auto alive = listener.lock(); alive && alive->target) result(value);
        });
    });
}

} // namespace platform
