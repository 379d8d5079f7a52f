/*
 * Loads and shows the rewarded video through the house, with one fill good for one showing.
 */
#include "platform/ads/HouseRewardedVideo.h"

namespace platform {

HouseRewardedVideo::HouseRewardedVideo(HouseAds& house)
    : RewardBasedVideoAd(house.queue()), house(house) {}

HouseRewardedVideo::~HouseRewardedVideo() {
    house.Forget(this);
}

void HouseRewardedVideo::LoadAd(const AdRequest&, const std::string& unitId) {
    if (loaded || loading) return;
    std::string why = unitId.empty() ? "No unit id" : failure;
    if (!why.empty()) {
        // The text is captured by value, since the service may change failure before the report
        // runs.
        house.Report(this, [this, why] { OnAdFailedToLoad.Raise(why); });
        return;
    }
    loading = true;
    house.At(this, house.now() + house.loadSeconds(), [this] {
        loaded = true;
        OnAdLoaded.Raise();
    });
}

void HouseRewardedVideo::Show() {
    if (!loaded || house.playing()) return;
    loaded = false;
    loading = false;
    house.Report(this, [this] {
        OnAdOpening.Raise();
        OnAdStarted.Raise();
    });
    house.Play(this, HouseAds::videoTemplate, [this](bool watched) {
        // A watched video raises the reward before the close, so a listener already knows the
        // outcome when the ad closes; one closed early raises the close alone.
        house.Report(this, [this, watched] {
            if (watched) OnAdRewarded.Raise(1, "Creature");
            OnAdClosed.Raise();
        });
    });
}

} // namespace platform
