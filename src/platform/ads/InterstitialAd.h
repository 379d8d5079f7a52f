// A full-screen ad between screens, of one unit id of the first ad service.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

#include <string>

namespace platform {

class InterstitialAd {
public:
    explicit InterstitialAd(MainThreadQueue& queue)
        : OnAdLoaded(queue), OnAdFailedToLoad(queue), OnAdOpening(queue), OnAdClosed(queue),
          OnAdLeavingApplication(queue) {}
    virtual ~InterstitialAd() = default;

    virtual bool IsLoaded() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Shows the loaded ad; without one it does nothing.
    virtual void Show() = 0;

    AdEvent<> OnAdLoaded;
    AdEvent<std::string> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<> OnAdClosed;
    AdEvent<> OnAdLeavingApplication;
};

} // namespace platform
