/*
 * Sets up both ad services at start, keeps a rewarded video and an interstitial of the first one
 * loaded, and decides when each may be shown. An offer runs from OfferVideoReward through the
 * dialog's yes button to ShowVideoReward, which picks a service; whichever plays the video, its
 * reward arrives at VideoRewarded, which raises OnVideoRewarded. Interstitials are ruled by
 * nextInterstitial, the earliest time for the next one, which is moved on at showing and again at
 * closing. The ad objects are reused: closing one loads its next ad through the handlers
 * subscribed at start.
 */
#include "ads/AdsManager.h"

#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"

#include "platform/ads/AdServices.h"
#include "platform/content/TypeInfo.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

#include <sstream>

namespace {

// The path has to follow the dialog's object tree; OfferVideoReward finds the button by it on each
// offer.
constexpr const char* buttonYes =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes";

platform::FirstAdService& FirstService() {
    return platform::AdServices::Get().first();
}
platform::SecondAdService& SecondService() {
    return platform::AdServices::Get().second();
}

} // namespace

// A search that finds nothing leaves the reference null, so the next call searches again.
AdsManager* AdsManager::Instance() {
    if (!instance) instance = platform::GameObject::FindObjectOfType<AdsManager>();
    return instance.Get();
}

void AdsManager::Awake() {
    gameObject()->SetName("AdsManager");
    platform::SceneManager::DontDestroyOnLoad(gameObject());
    // The first one recorded stays; a later manager neither replaces it nor removes itself.
    if (!instance) instance = this;
}

platform::Routine AdsManager::Start() {
    // A point on the unscaled clock, not a delay from now: with 300, a request at 299 seconds is
    // held back and one at 300 may pass.
    nextInterstitial = interstitialQuietStart;
    InitializeAds();
    return {};
}

// The order matters: the first service is initialized before its ads are asked for, and
// rewardedVideoAd must be set before RequestRewardedVideo dereferences it.
void AdsManager::InitializeAds() {
    FirstService().Initialize(firstServiceAppId);
    rewardedVideoAd = &FirstService().rewardedVideo();
    RequestRewardedVideo();
    SecondService().Initialize(secondServiceGameId);
    RequestInterstitial();
}

// Handlers are subscribed before LoadAd, so that even an answer given during the call is heard.
// This runs once, from InitializeAds; later loads reuse the same object and its handlers.
void AdsManager::RequestRewardedVideo() {
    platform::RewardBasedVideoAd& video = *rewardedVideoAd;
    video.OnAdLoaded.Subscribe(*this, [this] { HandleRewardBasedVideoLoaded(); });
    video.OnAdFailedToLoad.Subscribe(
        *this, [this](const std::string& message) { HandleRewardBasedVideoFailedToLoad(message); });
    video.OnAdOpening.Subscribe(*this, [this] { HandleRewardBasedVideoOpened(); });
    video.OnAdStarted.Subscribe(*this, [this] { HandleRewardBasedVideoStarted(); });
    video.OnAdRewarded.Subscribe(*this, [this](double amount, const std::string& type) {
        HandleRewardBasedVideoRewarded(amount, type);
    });
    video.OnAdClosed.Subscribe(*this, [this] { HandleRewardBasedVideoClosed(); });
    video.OnAdLeavingApplication.Subscribe(*this,
                                           [this] { HandleRewardBasedVideoLeftApplication(); });
    // Kept as a member because the reload after closing sends the same request again.
    rewardedVideoRequest = platform::AdRequest{};
    video.LoadAd(rewardedVideoRequest, rewardedVideoUnitId);
}

void AdsManager::RequestInterstitial() {
    // The manager owns this ad. It is created once and then loaded again after each showing, so
    // its subscriptions last.
    interstitialAd = FirstService().CreateInterstitial(interstitialUnitId);
    platform::InterstitialAd& ad = *interstitialAd;
    ad.OnAdLoaded.Subscribe(*this, [this] { HandleOnAdLoaded(); });
    ad.OnAdFailedToLoad.Subscribe(
        *this, [this](const std::string& message) { HandleOnAdFailedToLoad(message); });
    ad.OnAdOpening.Subscribe(*this, [this] { HandleOnAdOpened(); });
    ad.OnAdClosed.Subscribe(*this, [this] { HandleOnAdClosed(); });
    ad.OnAdLeavingApplication.Subscribe(*this, [this] { HandleOnAdLeavingApplication(); });
    interstitialRequest = platform::AdRequest{};
    ad.LoadAd(interstitialRequest);
}

void AdsManager::ShowInterstitial() {
    ShowFirstServiceInterstitial();
}

// Each condition that fails simply returns: the request is not queued, and the caller is not told
// that nothing was shown.
void AdsManager::ShowFirstServiceInterstitial() {
    // A child's celebration and the brew's reveal are never covered.
    if (GlobalVariables::celebrating) {
        // The quiet time is left as it is, so a request just after the celebration can still be
        // shown.
        platform::Log::Info("No interstitial over a celebration");
        return;
    }
    // Before the services are set up there is nothing to show or load.
    if (!interstitialAd) return;
    // A failed load is only logged, so this is where it is tried again. The test comes before the
    // one for quiet time, so that a request made too early still gets an ad loaded for later.
    if (!interstitialAd->IsLoaded()) {
        interstitialAd->LoadAd(interstitialRequest);
        return;
    }
    // What a parent accepts: none early in a run, nor soon after the last one.
    if (platform::Time::unscaledTime() < nextInterstitial) {
        platform::Log::Info("Interstitial held back: too soon");
        return;
    }
    // Set already at showing, so that a second request cannot pass before the ad has closed. Shown
    // at 1000 with a pause of 240, the next may come at 1240; closing at 1030 moves that to 1270.
    nextInterstitial = platform::Time::unscaledTime() + interstitialQuietBetween;
    interstitialAd->Show();
}

// Asks the services in the same order as ShowVideoReward. The null test covers an offer made
// before Start has fetched the first service's video.
bool AdsManager::isVideoAvaiable() {
    platform::Log::Debug("isVideoAvailable");
    if (SecondService().IsReady(secondServicePlacementId)) return true;
    return rewardedVideoAd && rewardedVideoAd->IsLoaded();
}

// The form without arguments, which Describe registers as an operation; its offer has no picture.
void AdsManager::IsVideoRewardAvailable() {
    IsVideoRewardAvailable({});
}

void AdsManager::IsVideoRewardAvailable(const platform::Ref<platform::Picture>& gives) {
    OfferVideoReward("Do you want to watch a video to unlock this item?", gives);
}

void AdsManager::OfferVideoReward(const std::string& question,
                                  const platform::Ref<platform::Picture>& picture) {
    MenuManager& menus = SceneLookup::At<MenuManager>("Canvas");
    // Without a video the player gets a message instead of the dialog, and the yes button keeps
    // its listeners.
    if (!isVideoAvaiable()) {
        platform::Log::Debug("Video reward is not available!");
        menus.ShowPopUpMessage("Watch Video", "Video is currently unavailable. Please try later.");
        return;
    }
    platform::Log::Debug("Video reward is available!");
    platform::SceneEvent& yes = SceneLookup::At<platform::Button>(buttonYes).onClick;
    // The listener of the previous offer goes first, so that one press after several offers starts
    // one video and not several.
    yes.RemoveListener(yesListener);
    yesListener = yes.AddListener(*this, [this] { ShowVideoReward(); });
    menus.ShowPopUpDialog("Watch Video", question, picture);
}

// Readiness is asked again here, since it may have changed while the dialog was open. If neither
// service has a video by then, nothing is shown.
void AdsManager::ShowVideoReward() {
    if (SecondService().IsReady(secondServicePlacementId))
        ShowSecondServiceVideo();
    else if (rewardedVideoAd && rewardedVideoAd->IsLoaded())
        ShowFirstServiceVideo();
}

void AdsManager::ShowSecondServiceVideo() {
    SecondService().Show(secondServicePlacementId, *this, [this](platform::ShowResult result) {
        HandleSecondServiceResult(result);
    });
}

void AdsManager::ShowFirstServiceVideo() {
    rewardedVideoAd->Show();
}

// Both services' rewards end here, so listeners of OnVideoRewarded need not know which one played.
void AdsManager::VideoRewarded() {
    platform::Log::Debug("REWARDED ");
    OnVideoRewarded.Invoke();
}

void AdsManager::HandleSecondServiceResult(platform::ShowResult result) {
    switch (result) {
    case platform::ShowResult::Finished:
        platform::Log::Debug("Video completed - Offer a reward to the player");
        VideoRewarded();
        // Initialized again only after a finished video, and after the reward has been given; the
        // other results leave the service as it is.
        SecondService().Initialize(secondServiceGameId);
        break;
    case platform::ShowResult::Skipped:
        platform::Log::Warning("Video was skipped - Do NOT reward the player");
        break;
    case platform::ShowResult::Failed:
        // A service failing is to be expected, not a fault of the game.
        platform::Log::Warning("Video failed to show");
        break;
    }
}

void AdsManager::HandleRewardBasedVideoLoaded() {
    platform::Log::Debug("HandleRewardBasedVideoLoaded event received");
}

void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    platform::Log::Debug("HandleRewardBasedVideoFailedToLoad event received with message: " +
                         message);
}

void AdsManager::HandleRewardBasedVideoOpened() {
    platform::Log::Debug("HandleRewardBasedVideoOpened event received");
}

void AdsManager::HandleRewardBasedVideoStarted() {
    platform::Log::Debug("HandleRewardBasedVideoStarted event received");
}

// The amount and type are only logged: what a reward gives is up to the listeners of
// OnVideoRewarded.
void AdsManager::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    std::ostringstream line;
    line << "HandleRewardBasedVideoRewarded event received for " << amount << " " << type;
    platform::Log::Debug(line.str());
    VideoRewarded();
}

void AdsManager::HandleRewardBasedVideoClosed() {
    platform::Log::Debug("HandleRewardBasedVideoClosed event received");
    // Loads the next video as soon as this one is closed, rewarded or not, so that a later offer
    // can find one ready.
    rewardedVideoAd->LoadAd(rewardedVideoRequest, rewardedVideoUnitId);
}

void AdsManager::HandleRewardBasedVideoLeftApplication() {
    platform::Log::Debug("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::HandleOnAdLoaded() {
    platform::Log::Debug("HandleAdLoaded event received");
}

void AdsManager::HandleOnAdFailedToLoad(const std::string& message) {
    platform::Log::Debug("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleOnAdOpened() {
    platform::Log::Debug("HandleAdOpened event received");
}

void AdsManager::HandleOnAdClosed() {
    platform::Log::Debug("HandleAdClosed event received");
    // The quiet time counts from the end of the one shown.
    nextInterstitial = platform::Time::unscaledTime() + interstitialQuietBetween;
    interstitialAd->LoadAd(interstitialRequest);
}

void AdsManager::HandleOnAdLeavingApplication() {
    platform::Log::Debug("HandleAdLeftApplication event received");
}

// The names are plain text apart from the members, so content that uses a name depends on the
// string here and not on the member's spelling.
void AdsManager::Describe(platform::TypeInfo& type) {
    type.Field("privacyPolicyLink", &AdsManager::privacyPolicyLink);
    type.Field("firstServiceAppId", &AdsManager::firstServiceAppId);
    type.Field("interstitialUnitId", &AdsManager::interstitialUnitId);
    type.Field("rewardedVideoUnitId", &AdsManager::rewardedVideoUnitId);
    type.Field("secondServiceGameId", &AdsManager::secondServiceGameId);
    type.Field("secondServicePlacementId", &AdsManager::secondServicePlacementId);
    type.Field("interstitialQuietStart", &AdsManager::interstitialQuietStart);
    type.Field("interstitialQuietBetween", &AdsManager::interstitialQuietBetween);
    type.Operation("ShowInterstitial", &AdsManager::ShowInterstitial);
    type.Operation("ShowFirstServiceInterstitial", &AdsManager::ShowFirstServiceInterstitial);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    type.Operation("IsVideoRewardAvailable",
                   static_cast<void (AdsManager::*)()>(&AdsManager::IsVideoRewardAvailable));
    type.Operation("ShowVideoReward", &AdsManager::ShowVideoReward);
}
