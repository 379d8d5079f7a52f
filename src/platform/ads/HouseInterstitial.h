// The stand-in interstitial: a calm full-screen card of our own, closable after 3 seconds. It
// loads only when the store rules allow one to be shown.
#pragma once

#include "platform/ads/HouseAds.h"
#include "platform/ads/InterstitialAd.h"

#include <atomic>
#include <string>

namespace platform {

class HouseInterstitial : public InterstitialAd {
public:
    HouseInterstitial(HouseAds& house, std::string failure);
    ~HouseInterstitial() override;

    bool IsLoaded() const override { return loaded; }
    void LoadAd(const AdRequest& request) override;
    void Show() override;

private:
    HouseAds& house;
    // Why every load fails; empty when loads fill.
    std::string failure;
    std::atomic<bool> loaded = false;
    bool loading = false;
};

} // namespace platform
