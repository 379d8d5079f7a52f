/*
 * Passes button presses on to the ads facade and counts the rewards that come back through its
 * static event. The listener is held only while the component is enabled.
 */
#include "ads/AdsLab.h"

#include "ads/AdsManager.h"
#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"

void AdsLab::OnEnable() {
    listener = AdsManager::OnVideoRewarded.AddListener(*this, [this] { Rewarded(); });
}

void AdsLab::OnDisable() {
    AdsManager::OnVideoRewarded.RemoveListener(listener);
}

void AdsLab::OfferVideo() {
    SceneLookup::Required(AdsManager::Instance(), "AdsManager").IsVideoRewardAvailable();
}

void AdsLab::ShowInterstitial() {
    SceneLookup::Required(AdsManager::Instance(), "AdsManager").ShowInterstitial();
}

void AdsLab::Rewarded() {
    ++rewards;
    // The count goes up even when no text is assigned to show it.
    if (rewardsText) rewardsText->SetText(std::to_string(rewards));
}

void AdsLab::Describe(platform::TypeInfo& type) {
    type.Field("rewardsText", &AdsLab::rewardsText);
    type.Operation("OfferVideo", &AdsLab::OfferVideo);
    type.Operation("ShowInterstitial", &AdsLab::ShowInterstitial);
}
