/*
 * Works out why ad loads would fail and hands that text to the rewarded video and to each new
 * interstitial; an empty text lets them fill.
 */
#include "platform/ads/HouseFirstService.h"

#include "platform/ads/HouseInterstitial.h"

namespace platform {

HouseFirstService::HouseFirstService(HouseAds& house) : house(house), video(house) {
    video.failure = Failure();
}

std::string HouseFirstService::Failure() const {
    if (!initialized) return "Not initialized";
    if (house.mode() == HouseAdMode::None) return "No fill";
    if (house.mode() == HouseAdMode::Fail) return "Network error";
    return {};
}

void HouseFirstService::Initialize(const std::string& appId) {
    initialized = !appId.empty();
    // The video holds its own copy of the text, so the copy is renewed when the set-up state
    // changes.
    video.failure = Failure();
}

std::unique_ptr<InterstitialAd> HouseFirstService::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<HouseInterstitial>(house, unitId.empty() ? "No unit id" : Failure());
}

} // namespace platform
