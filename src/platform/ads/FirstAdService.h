// The first ad service: interstitials per unit id and one shared rewarded video, set up with an
// application id.
#pragma once

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"

#include <memory>
#include <string>

namespace platform {

class FirstAdService {
public:
    virtual ~FirstAdService() = default;

    virtual void Initialize(const std::string& appId) = 0;
    virtual RewardBasedVideoAd& rewardedVideo() = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
};

} // namespace platform
