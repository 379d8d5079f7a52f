// Ad services driven by hand: tests say what is loaded and ready and raise the services' events.
#pragma once

#include "platform/ads/FirstAdService.h"
#include "platform/ads/SecondAdService.h"

#include <memory>
#include <string>
#include <vector>

// Asking for a load only counts it and never makes the ad loaded; a test sets `loaded` itself, and
// showing the ad does not clear it again.
struct FakeInterstitial : platform::InterstitialAd {
    using InterstitialAd::InterstitialAd;
    bool IsLoaded() const override { return loaded; }
    void LoadAd(const platform::AdRequest&) override { ++loads; }
    void Show() override { ++shows; }
    bool loaded = false;
    int loads = 0;
    int shows = 0;
};

// Keeps the unit id of each load in order, so the list's length is also the number of loads.
struct FakeVideo : platform::RewardBasedVideoAd {
    using RewardBasedVideoAd::RewardBasedVideoAd;
    bool IsLoaded() const override { return loaded; }
    void LoadAd(const platform::AdRequest&, const std::string& unitId) override {
        loadedFor.push_back(unitId);
    }
    void Show() override { ++shows; }
    bool loaded = false;
    std::vector<std::string> loadedFor;
    int shows = 0;
};

// Hands out the same video each time but makes a new interstitial on each request.
struct FakeFirstService : platform::FirstAdService {
    explicit FakeFirstService(platform::MainThreadQueue& queue) : queue(queue), video(queue) {}
    void Initialize(const std::string& appId) override { initializedWith.push_back(appId); }
    platform::RewardBasedVideoAd& rewardedVideo() override { return video; }
    std::unique_ptr<platform::InterstitialAd> CreateInterstitial(const std::string& unit) override {
        unitIds.push_back(unit);
        auto made = std::make_unique<FakeInterstitial>(queue);
        // The caller owns the ad, so this pointer to the latest one is good only while the caller
        // keeps it.
        interstitial = made.get();
        return made;
    }
    platform::MainThreadQueue& queue;
    FakeVideo video;
    FakeInterstitial* interstitial = nullptr;
    std::vector<std::string> initializedWith;
    std::vector<std::string> unitIds;
};

struct FakeSecondService : platform::SecondAdService {
    void Initialize(const std::string& gameId) override { initializedWith.push_back(gameId); }
    bool IsReady(const std::string& placementId) const override {
        // Being ready counts for this one placement; any other id is answered with no, even when
        // `ready` is set.
        return ready && placementId == "rewardedVideo";
    }
    void Show(const std::string& placementId, const platform::Object&,
              std::function<void(platform::ShowResult)> callback) override {
        shown.push_back(placementId);
        // The callback is kept instead of run, so the test decides when and how the video ends by
        // calling `result`. Another Show replaces it.
        result = std::move(callback);
    }
    bool ready = false;
    std::vector<std::string> initializedWith;
    std::vector<std::string> shown;
    std::function<void(platform::ShowResult)> result;
};
