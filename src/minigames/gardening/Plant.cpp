/*
 * Drives one plant spot through its steps, from raking to watering. Action numbers arrive through
 * OnActionDone, and PhaseOneActions answers each by showing or hiding the spot's pieces;
 * SelectSeed, called from the seed picker, reports its own step through ActionDoneInPhase. The
 * spot shares the scene's picker and garden manager with the other spots, so it listens for a seed
 * only while its own choice is pending. The chosen picture is kept on the flower's image, where
 * LevelDone reads it back.
 */
#include "minigames/gardening/Plant.h"

#include "brewing/PotionRecipe.h"
#include "core/DressUpEventListener.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"
#include "dragdrop/TargetConditionBase.h"
#include "minigames/gardening/GardeningLevelManager.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Picture.h"

#include <stdexcept>

using namespace platform;

namespace {
constexpr const char* leavesHolder = "LeavesHolder";
constexpr const char* holeHolder = "HoleHolder";
constexpr const char* seedBagHolder = "SeedBagHolder";
constexpr const char* flowerHolder = "FlowerHolder";
constexpr const char* wateringCanHolder = "WateringCanHolder";
constexpr const char* seedImage = "SeedBagHolder/AnimationHolder/Bag/SeedType";
constexpr const char* flowerImage = "FlowerHolder/AnimationHolder/Flower";
} // namespace

void Plant::Describe(TypeInfo& type) {
    type.Field("plantDone", &Plant::plantDone);
    type.Field("tutorialHolder", &Plant::tutorialHolder);
    type.Operation("PhaseOneActions", &Plant::PhaseOneActions);
    type.Operation("LevelDone", &Plant::LevelDone);
    type.Lookup("Canvas");
    type.Lookup(managerPath);
    type.Lookup(seedPickerPath);
}

void Plant::Awake() {
    OnActionDone.RemoveAllListeners();
    OnActionDone.AddListener(*this, [this](int action) { PhaseOneActions(action); });
    OnLevelDone.RemoveAllListeners();
    OnLevelDone.AddListener(*this, [this] { LevelDone(); });
    // The numbers are places in the first phase's item list: entry 0 must be the tool for the
    // leaves and entry 1 the one for the hole.
    WatchTarget(leavesHolder, 0);
    WatchTarget(holeHolder, 1);
}

GameObject& Plant::Child(const std::string& path) const {
    return SceneLookup::Child(*gameObject(), path);
}

void Plant::WatchTarget(const std::string& holder, int toolIndex) {
    auto& target = SceneLookup::Below<TargetConditionBase>(*gameObject(), holder);
    // The tests run in this order so that the phase exists before its items are counted, and the
    // entry exists before it is examined.
    if (levelConfig.empty() || static_cast<int>(levelConfig[0].itemsInPhase.size()) <= toolIndex ||
        !levelConfig[0].itemsInPhase[toolIndex])
        throw std::runtime_error("levelConfig has no tool " + std::to_string(toolIndex) + " for " +
                                 holder);
    // The tool's particles come from the configured item and the stars from this spot. The
    // listeners copy both references, since these locals end with the call.
    Ref<ParticleSystem> tool{&SceneLookup::FirstBelow<ParticleSystem>(
        *levelConfig[0].itemsInPhase[toolIndex], "EffectsHolder")};
    Ref<ParticleSystem> stars{
        &SceneLookup::FirstBelow<ParticleSystem>(*gameObject(), "StarBurst2PS")};
    target.event_TargetTriggerEnter.AddListener(*this, [tool] { tool->Play(); });
    target.event_TargetTriggerExit.AddListener(*this, [tool] { tool->Stop(); });
    target.event_TargetDone.AddListener(*this, [tool, stars] {
        tool->Stop();
        stars->Play();
    });
}

void Plant::SetHoleButton(bool on) const {
    SceneLookup::Below<Button>(*gameObject(), holeHolder).SetEnabled(on);
}

GardeningLevelManager& Plant::Manager() {
    return SceneLookup::At<GardeningLevelManager>(managerPath);
}

// Action numbers count from 0, each arriving when its step is finished, so a case prepares the
// step that follows it.
void Plant::PhaseOneActions(int actionIndex) {
    // A tutorial switched off (shown in an earlier visit) has nothing left to show.
    if (tutorialHolder && tutorialHolder->isActiveAndEnabled()) tutorialHolder->NextStep();
    auto& listener = SceneLookup::On<DressUpEventListener>(*gameObject(), gameObject()->path());
    switch (actionIndex) {
    case 0:
        Child(holeHolder).SetActive(true);
        // The hole appears but cannot be tapped until digging is reported as action 1.
        SetHoleButton(false);
        break;
    case 1:
        SetHoleButton(true);
        Manager().ShowHintButton();
        break;
    case 2:
        // The hole has been tapped, and switching its button off keeps a second tap from opening
        // the picker again.
        SetHoleButton(false);
        SceneLookup::At<MenuManager>("Canvas").ShowPopUpMenu(
            &SceneLookup::InScenes(seedPickerPath));
        // Earlier listeners go first, so one chosen seed is handled once.
        listener.RemoveAllListeners();
        listener.AddListener("SelectSeed", [this](const std::string& category, Asset* item) {
            SelectSeed(category, item);
        });
        break;
    case 3:
        SceneLookup::At<MenuManager>("Canvas").ClosePopUpMenu(
            &SceneLookup::InScenes(seedPickerPath));
        Child(seedBagHolder).SetActive(true);
        // The choice is made, so later selections no longer reach this spot.
        listener.RemoveAllListeners();
        // The bag stays for five seconds, then gives way to the flower and the watering can
        // together.
        Timer::Schedule(*this, seedBagSeconds, [this] {
            Child(seedBagHolder).SetActive(false);
            Child(flowerHolder).SetActive(true);
            Child(wateringCanHolder).SetActive(true);
        });
        break;
    case 4:
        SceneLookup::FirstBelow<Animator>(*gameObject(), flowerHolder).Play("FlowerOut");
        // The hole remains for four seconds after the flower's animation starts.
        Timer::Schedule(*this, holeHideSeconds, [this] { Child(holeHolder).SetActive(false); });
        break;
    default:
        Log::Info("Action not handeled: " + std::to_string(actionIndex));
    }
}

void Plant::SelectSeed(const std::string&, Asset* item) {
    auto* picture = dynamic_cast<Picture*>(item);
    // A null item ends here too, since the cast then gives null.
    if (!picture) {
        // The picker stays open for another seed.
        Log::Warning(gameObject()->path() + ": the chosen seed is not a picture");
        return;
    }
    // Bag and flower get the same picture before the step is reported, so both are ready when they
    // are shown.
    SceneLookup::Below<Image>(*gameObject(), seedImage).picture = picture;
    SceneLookup::Below<Image>(*gameObject(), flowerImage).picture = picture;
    Manager().HideHintButton();
    ActionDoneInPhase();
}

void Plant::LevelDone() {
    // The task is completed with the picture on the flower, which is the seed chosen earlier.
    // Without a recipe this is skipped, but plantDone is still raised.
    if (GlobalVariables::selectedPotionRecipe)
        GlobalVariables::CompleteTask(
            GardeningLevelManager::gardeningGroup,
            SceneLookup::Below<Image>(*gameObject(), flowerImage).picture.Get());
    if (plantDone) plantDone->Rise();
}
