// The stand-in first ad service: house interstitials and the house rewarded video.
#pragma once

#include "platform/ads/FirstAdService.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/HouseRewardedVideo.h"

namespace platform {

class HouseFirstService : public FirstAdService {
public:
    explicit HouseFirstService(HouseAds& house);

    void Initialize(const std::string& appId) override;
    RewardBasedVideoAd& rewardedVideo() override { return video; }
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

private:
    // Why loads fail in this mode and set-up; empty when they fill.
    std::string Failure() const;

    HouseAds& house;
    bool initialized = false;
    HouseRewardedVideo video;
};

} // namespace platform
