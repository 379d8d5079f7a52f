/*
 * Runs the garden scene from its first frame to the way back to the cauldron. Awake takes over the
 * two events for finished levels and actions, Start fills the flower strip and hides the hint
 * button, and the hint methods are operations that content can call by name. When the level-done
 * event fires, the result is reported, and a next button appears after a delay to load the potion
 * scene.
 */
#include "minigames/gardening/GardeningLevelManager.h"

#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/GameEnding.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <string>

using namespace platform;

void GardeningLevelManager::Describe(TypeInfo& type) {
    type.Field("contentHolder", &GardeningLevelManager::contentHolder);
    type.Field("hintButtonHolder", &GardeningLevelManager::hintButtonHolder);
    type.Field("buttonNext", &GardeningLevelManager::buttonNext);
    type.Operation("LevelDone", &GardeningLevelManager::LevelDone);
    type.Operation("HintButtonClick", &GardeningLevelManager::HintButtonClick);
    type.Operation("ShowHintButton", &GardeningLevelManager::ShowHintButton);
    type.Operation("HideHintButton", &GardeningLevelManager::HideHintButton);
    type.Lookup("Canvas");
    type.Lookup(hintPopUpPath);
    type.Lookup(GameEnding::path);
}

void GardeningLevelManager::Awake() {
    // Clearing first leaves this manager as the sole listener; one added to the event before this
    // Awake is dropped.
    OnLevelDone.RemoveAllListeners();
    OnLevelDone.AddListener(*this, [this] { LevelDone(); });
    // A finished spot needs no reaction of its own; only the end of the garden does.
    OnActionDone.RemoveAllListeners();
    OnActionDone.AddListener(*this, [](int) {});
    SceneLookup::Required(buttonNext.Get(), "buttonNext").SetActive(false);
}

Routine GardeningLevelManager::Start() {
    ShowFlowersToPlant();
    SceneLookup::Required(hintButtonHolder.Get(), "hintButtonHolder").SetActive(false);
    return {};
}

// Builds one strip entry per task of the gardening group. Without a chosen recipe the strip stays
// empty; a missing group is also logged.
void GardeningLevelManager::ShowFlowersToPlant() {
    PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
    if (!recipe) return;
    if (gardeningGroup >= static_cast<int>(recipe->ingredients.size()) ||
        !recipe->ingredients[gardeningGroup]) {
        Log::Error("'" + recipe->resourcePath() + "' has no ingredient group " +
                   std::to_string(gardeningGroup) + " for the garden");
        return;
    }
    GameObject& strip = SceneLookup::Required(contentHolder.Get(), "contentHolder");
    RectTransform& stripRect = SceneLookup::Required(strip.rect(), "contentHolder's rectangle");
    const auto& tasks = recipe->ingredients[gardeningGroup]->miniGameTasks;
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Widened once per flower, so three tasks add 270 units; each picture is 80 wide and
        // leaves 10 over.
        stripRect.sizeDelta.x += stripWidening;
        GameObject* item = GameObject::Create("ItemToPlant_" + std::to_string(i), &strip);
        item->AddRect().sizeDelta = {stripItemSize, stripItemSize};
        item->localPosition = {};
        item->localScale = {1, 1, 1};
        auto* image = item->AddComponent<Image>();
        // The cast gives null for a task item that is not a picture.
        image->picture = dynamic_cast<Picture*>(tasks[i].taskItem.Get());
        // Keeps the flower from catching touches meant for what lies around it.
        image->raycastTarget = false;
    }
}

void GardeningLevelManager::ShowHintButton() {
    if (!hintShown)
        SceneLookup::Required(hintButtonHolder.Get(), "hintButtonHolder").SetActive(true);
}

void GardeningLevelManager::HideHintButton() {
    // With the limit at 3, calls one to three leave the button alone and the fourth hides it.
    seedCounter += 1;
    if (seedCounter > seedsBeforeHintHides)
        SceneLookup::Required(hintButtonHolder.Get(), "hintButtonHolder").SetActive(false);
}

void GardeningLevelManager::HintButtonClick() {
    SceneLookup::At<MenuManager>("Canvas").ShowPopUpMenu(&SceneLookup::InScenes(hintPopUpPath));
    // From here on ShowHintButton does nothing, so the hint button does not come back once it has
    // been used.
    hintShown = true;
    SceneLookup::Required(hintButtonHolder.Get(), "hintButtonHolder").SetActive(false);
}

void GardeningLevelManager::LevelDone() {
    Log::Info("Gardening is done");
    // Every spot grown is a win; the child goes on with the next button.
    GameEnding::EndMiniGame(gardeningGroup, true, &GameEnding::Hide);
    GameObject& next = SceneLookup::Required(buttonNext.Get(), "buttonNext");
    SceneLookup::On<Button>(next, next.path()).onClick.AddListener(*this, [this] {
        GoBackToCauldron();
    });
    // The click listener is already in place when the button appears, so the first click counts.
    Timer::Schedule(*this, nextButtonSeconds, [this] { buttonNext->SetActive(true); });
}

void GardeningLevelManager::GoBackToCauldron() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::ButtonClick);
    SceneLookup::At<MenuManager>("Canvas").LoadAdequateScene("06_PotionMaking");
    // The scene change is requested before the advertisement, which waits a further 0.3 seconds
    // and is skipped without an ads manager.
    Timer::Schedule(*this, interstitialSeconds, [] {
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowFirstServiceInterstitial();
    });
}
