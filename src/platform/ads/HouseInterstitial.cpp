/*
 * A load is a timed job that sets the loaded flag; showing uses it up and plays the card. Events
 * are raised from jobs tagged with this object, so the destructor can drop those still waiting.
 */
#include "platform/ads/HouseInterstitial.h"

namespace platform {

HouseInterstitial::HouseInterstitial(HouseAds& house, std::string failure)
    : InterstitialAd(house.queue()), house(house), failure(std::move(failure)) {}

HouseInterstitial::~HouseInterstitial() {
    house.Forget(this);
}

void HouseInterstitial::LoadAd(const AdRequest&) {
    if (loaded || loading) return;
    if (!failure.empty()) {
        house.Report(this, [this] { OnAdFailedToLoad.Raise(failure); });
        return;
    }
    loading = true;
    house.At(this, house.now() + house.loadSeconds(), [this] {
        loaded = true;
        OnAdLoaded.Raise();
    });
}

void HouseInterstitial::Show() {
    if (!loaded || house.playing()) return;
    loaded = false;
    // This stays true after a load finishes, so only from here on can LoadAd start another, even
    // before the card closes.
    loading = false;
    house.Report(this, [this] { OnAdOpening.Raise(); });
    house.Play(this, HouseAds::cardTemplate,
               [this](bool) { house.Report(this, [this] { OnAdClosed.Raise(); }); });
}

} // namespace platform
