// The one place where the game talks to advertising: interstitials from the first ad service,
// rewarded videos from the second with the first as fallback, and the reward event.
#pragma once

#include "core/AdsPort.h"
#include "core/GameStatic.h"

#include "platform/ads/AdRequest.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/ads/SecondAdService.h"
#include "platform/content/SceneEvent.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <functional>
#include <memory>
#include <string>

using VideoRewardDel = std::function<void()>;

class AdsManager : public platform::Behaviour, public AdsPort {
public:
    std::string privacyPolicyLink;
    std::string firstServiceAppId;
    std::string interstitialUnitId;
    std::string rewardedVideoUnitId;
    std::unique_ptr<platform::InterstitialAd> interstitialAd;
    // The service's own object, which lives as long as the service.
    platform::RewardBasedVideoAd* rewardedVideoAd = nullptr;
    platform::AdRequest interstitialRequest;
    platform::AdRequest rewardedVideoRequest;
    std::string secondServiceGameId;
    std::string secondServicePlacementId = "rewardedVideo";
    // Seconds of a run without interstitials, and at least between the end of one and the next.
    float interstitialQuietStart = 300;
    float interstitialQuietBetween = 240;

    // Raised once for each video watched to its end; a callback subscribed twice runs twice.
    static inline GameStatic<platform::SceneEventT<>> OnVideoRewarded{};

    // The recorded facade, or the first found among the loaded objects; may be null.
    static AdsManager* Instance();

    void ShowInterstitial() override;
    void ShowFirstServiceInterstitial();
    void IsVideoRewardAvailable();
    // The offer to unlock an item shows the item.
    void IsVideoRewardAvailable(const platform::Ref<platform::Picture>& gives);
    // The offer of a video that gives something else, told by its question and shown by its
    // picture.
    void OfferVideoReward(const std::string& question,
                          const platform::Ref<platform::Picture>& picture);
    void ShowVideoReward() override;
    const std::string& policyLink() const override { return privacyPolicyLink; }
    void VideoRewarded();
    void HandleSecondServiceResult(platform::ShowResult result);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;

private:
    void InitializeAds();
    void RequestInterstitial();
    void RequestRewardedVideo();
    void ShowFirstServiceVideo();
    void ShowSecondServiceVideo();
    bool isVideoAvaiable();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    static inline GameStatic<platform::Ref<AdsManager>> instance{};
    platform::ListenerId yesListener = 0;
    double nextInterstitial = 0;
};
