// The stand-in rewarded video of the first service: our creatures for about 8 seconds with a
// ring that fills; closing it early gives no reward.
#pragma once

#include "platform/ads/HouseAds.h"
#include "platform/ads/RewardBasedVideoAd.h"

#include <atomic>
#include <string>

namespace platform {

class HouseRewardedVideo : public RewardBasedVideoAd {
public:
    explicit HouseRewardedVideo(HouseAds& house);
    ~HouseRewardedVideo() override;

    bool IsLoaded() const override { return loaded; }
    void LoadAd(const AdRequest& request, const std::string& unitId) override;
    void Show() override;

    // Why every load fails; empty when loads fill.
    std::string failure;

private:
    HouseAds& house;
    std::atomic<bool> loaded = false;
    bool loading = false;
};

} // namespace platform
