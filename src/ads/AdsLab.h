// The ads lab's buttons (--scene AdsLab): offer a rewarded video as an item lock does, and show
// an interstitial, so that play scripts reach every path of the facade with each --ads mode.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

class AdsLab : public platform::Behaviour {
public:
    // Counts the rewards given while the lab is open.
    platform::Ref<platform::Text> rewardsText;

    void OfferVideo();
    void ShowInterstitial();

    static void Describe(platform::TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rewarded();

    int rewards = 0;
    platform::ListenerId listener = 0;
};
