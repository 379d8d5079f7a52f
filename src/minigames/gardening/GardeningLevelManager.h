// The garden scene: counts the finished plant spots, shows the strip of flowers the recipe asks
// for and the hint button, and at the end marks the group played and offers the way back to
// the cauldron.
#pragma once

#include "brewing/LevelManagerBase.h"
#include "brewing/MiniGamesEnum.h"

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

class GardeningLevelManager : public LevelManagerBase {
public:
    using Super = LevelManagerBase;

    static constexpr int gardeningGroup = static_cast<int>(MiniGamesEnum::Gardening);
    static constexpr const char* hintPopUpPath = "Canvas/PopUps/PopUpScroll";
    // From the fourth seed on, choosing a seed hides the hint button.
    static constexpr int seedsBeforeHintHides = 3;
    static constexpr float stripWidening = 90;
    static constexpr float stripItemSize = 80;
    static constexpr float nextButtonSeconds = 4;
    static constexpr float interstitialSeconds = 0.3f;

    platform::Ref<platform::GameObject> contentHolder;
    platform::Ref<platform::GameObject> hintButtonHolder;
    platform::Ref<platform::GameObject> buttonNext;

    bool hintShown = false;
    int seedCounter = 0;

    void LevelDone();
    void HintButtonClick();
    void ShowHintButton();
    void HideHintButton();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;

private:
    void ShowFlowersToPlant();
    void GoBackToCauldron();
};
