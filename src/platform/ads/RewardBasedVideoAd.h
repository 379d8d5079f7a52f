// The first ad service's one rewarded video: loaded for a unit id, it rewards a video watched to
// its end.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

#include <string>

namespace platform {

class RewardBasedVideoAd {
public:
    explicit RewardBasedVideoAd(MainThreadQueue& queue)
        : OnAdLoaded(queue), OnAdFailedToLoad(queue), OnAdOpening(queue), OnAdStarted(queue),
          OnAdRewarded(queue), OnAdClosed(queue), OnAdLeavingApplication(queue) {}
    virtual ~RewardBasedVideoAd() = default;

    virtual bool IsLoaded() const = 0;
    virtual void LoadAd(const AdRequest& request, const std::string& unitId) = 0;
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdStarted;
    // The amount and the type of the reward.
    AdEvent<double, std::string> OnAdRewarded;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;
};

} // namespace platform
