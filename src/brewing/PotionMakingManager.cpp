/*
 * Runs the scene at the cauldron, from the played mini-games to the brew's result. Awake takes one
 * of two paths: with a name in lastCreatureUnlocked it rebuilds that result, otherwise it marks
 * the played games, adds its listeners and starts Initialize. Once all games are played,
 * Initialize turns what was won into items and makes them the level's one phase. For each action
 * the base class counts, PhaseOneActions plays a pour and brings up the next item; when the phase
 * is complete, CLevelDone reveals a creature or a monster and saves its name.
 */
#include "brewing/PotionMakingManager.h"

#include "audio/SoundManager.h"
#include "brewing/CollectionRecord.h"
#include "brewing/ItemType.h"
#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/GameEnding.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/PopUpGameFinished.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"
#include "dragdrop/ItemDrag.h"
#include "dragdrop/TargetConditionBase.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// Describe lists this path again as a literal, so a change here has to be made there too.
constexpr const char* popUpPath = "Canvas/PopUps/PopUpGameFinished";
constexpr const char* creatureTitle = "Congratulations!";
constexpr const char* monsterTitle = "Oops!";
constexpr float buttonDelay = 0.7f;
// Into the transformation, when the creature has come out of the pot.
constexpr float creatureOutSeconds = 0.6f;

// Animators below an object count even while it is hidden: the cauldron's pour slots are.
Animator& FirstAnimator(const GameObject& object) {
    return SceneLookup::Required(object.GetComponentInChildren<Animator>(true), object.path());
}

// A game lost shows its own mark, not the tick of a game won.
std::string PlayedState(const MiniGameTasks* group, bool last) {
    std::string state = last ? "MiniGameButton_LastPlayed" : "MiniGameButton_Played";
    // A group played but not won gives "MiniGameButton_LastPlayedLost" for the last game and
    // "MiniGameButton_PlayedLost" for an earlier one. A missing group gets the plain state.
    return group && group->miniGamePlayed && !group->miniGameWon ? state + "Lost" : state;
}

MenuManager& Menus() {
    return SceneLookup::At<MenuManager>("Canvas");
}

PopUpGameFinished& PopUp() {
    return SceneLookup::At<PopUpGameFinished>(popUpPath);
}

// Puts an object just made under a holder at the holder's origin and at scale 1, whatever its
// template carried.
void Reset(GameObject& object) {
    object.localPosition = {0, 0, 0};
    object.localScale = {1, 1, 1};
}

// A creature brewed again is golden, and shows it from the moment it comes out.
void ShowGolden(GameObject& creature) {
    // The picture is found by the object's name, so the name has to be right before this call;
    // PlaceResult sets it.
    std::string path = "Pictures/Creatures/Golden/" + creature.name();
    Picture* golden = Resources::Load<Picture>(path);
    Image* image = creature.GetComponentInChildren<Image>(true);
    // Without the picture or an image to put it in, the creature keeps its ordinary look and the
    // reveal goes on.
    if (!golden || !image) {
        Log::Warning("No golden look at '" + path + "' for " + creature.path());
        return;
    }
    image->picture = golden;
}

} // namespace

void PotionMakingManager::Awake() {
    // This path adds no listeners and does not start Initialize, so a result already brewed is
    // shown without being saved again.
    if (!GlobalVariables::lastCreatureUnlocked.empty()) {
        ShowLastResult();
        return;
    }
    CheckGroups();
    MarkPlayedGames();
    CreateCharacter();
    // Cleared before adding, so each action is handled once and not once per listener left from
    // before.
    OnActionDone.RemoveAllListeners();
    OnActionDone.AddListener(*this, [this](int action) { PhaseOneActions(action); });
    OnLevelDone.RemoveAllListeners();
    OnLevelDone.AddListener(*this, [this] { LevelDone(); });
    StartRoutine("Initialize", Initialize());
}

// Only reports a mismatch. Group and button share an index, so three groups for four buttons would
// leave the last button without a group; MarkPlayedGames stops at the shorter of the two.
void PotionMakingManager::CheckGroups() const {
    PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
    int games =
        SceneLookup::Required(miniGamesButtonsHolder.Get(), "miniGamesButtonsHolder").childCount();
    if (recipe && static_cast<int>(recipe->ingredients.size()) != games)
        Log::Error("'" + recipe->resourcePath() + "' has " +
                   std::to_string(recipe->ingredients.size()) + " ingredient groups for " +
                   std::to_string(games) + " games");
}

void PotionMakingManager::MarkPlayedGames() {
    PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
    int last = GlobalVariables::lastMiniGamePlayed;
    if (!recipe || last < 0) return;
    GameObject& buttons =
        SceneLookup::Required(miniGamesButtonsHolder.Get(), "miniGamesButtonsHolder");
    int groups = static_cast<int>(recipe->ingredients.size());
    for (int i = 0; i < buttons.childCount() && i < groups; ++i) {
        if (!recipe->ingredients[i] || !recipe->ingredients[i]->miniGamePlayed) continue;
        GameObject& button = *buttons.GetChild(i);
        // A played game is locked for the rest of this brew, whether it was won or lost.
        SceneLookup::On<Button>(button, button.path()).SetInteractable(false);
        // The last game's button is left to Initialize, which plays its own state after
        // buttonDelay.
        if (i != last) FirstAnimator(button).Play(PlayedState(recipe->ingredients[i].Get(), false));
    }
}

void PotionMakingManager::CreateCharacter() {
    std::string path = "Characters/" + GlobalVariables::selectedCharacter;
    auto* found = Resources::Load<Template>(path);
    // character stays empty in this case, which is why CLevelDone tests it before playing the
    // wand.
    if (!found) {
        Log::Error("No character template at '" + path + "'");
        return;
    }
    character = Instantiate(*found, &*characterHolder);
    Reset(*character);
    FirstAnimator(*character).Play("CharacterIdle");
}

// Runs in timed steps: the items if all games are played, then the last game's button, then the
// switch from the buttons to the items.
Routine PotionMakingManager::Initialize() {
    PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
    if (recipe && GlobalVariables::AllGamesPlayed()) {
        for (int i = 0; i < static_cast<int>(recipe->ingredients.size()); ++i) {
            if (i == static_cast<int>(MiniGamesEnum::Gardening)) continue;
            for (const MiniGameTask& task : recipe->ingredients[i]->miniGameTasks) {
                // Only completed tasks become items, so a lost game can shorten the phase. With 3,
                // 0 and 2 completed tasks outside gardening, the herbs make it 6 items.
                if (!task.completed) continue;
                CreateCollectedItem(task.taskItem.Get(), static_cast<MiniGamesEnum>(i));
                // One item is made per frame, so the holder fills over several frames and the
                // phase below has to wait for the last.
                co_await NextFrame();
            }
        }
        // The herbs stand for the gardening group, whatever its tasks hold.
        CreateCollectedItem(herbsSprite.Get(), MiniGamesEnum::Gardening);
        co_await NextFrame();
    }
    int last = GlobalVariables::lastMiniGamePlayed;
    if (last >= 0) {
        co_await Seconds(buttonDelay);
        if (GameObject* button = miniGamesButtonsHolder->GetChild(last))
            FirstAnimator(*button).Play(PlayedState(GlobalVariables::ChosenGroup(last), true));
    }
    // While a game is still to be played the routine ends here, before any phase is built.
    if (!GlobalVariables::AllGamesPlayed()) co_return;
    co_await Seconds(buttonDelay);
    ButtonsMenu().GetComponentInParent<Animator>()->Play("SwitchToCollectedItems");
    // The phase needs as many actions as the holder has items at this moment. It has to be built
    // before the first delivery, because a delivered item leaves the holder and would not be
    // counted.
    Phase phase;
    for (auto& item : collectedItemsHolder->children())
        phase.itemsInPhase.emplace_back(item.get());
    levelConfig = {phase};
}

GameObject& PotionMakingManager::ButtonsMenu() const {
    GameObject& buttons =
        SceneLookup::Required(miniGamesButtonsHolder.Get(), "miniGamesButtonsHolder");
    // Requires the Animator here, so that callers can use the result of their own
    // GetComponentInParent without a test.
    SceneLookup::Required(buttons.GetComponentInParent<Animator>(), buttons.path());
    return buttons;
}

void PotionMakingManager::CreateCollectedItem(Picture* picture, MiniGamesEnum kind) {
    GameObject& item = *Instantiate(*collectedItemTemplate, &*collectedItemsHolder);
    Image& image = SceneLookup::Required(item.GetComponentInChildren<Image>(true), item.path());
    image.picture = picture;
    image.preserveAspect = true;
    Reset(item);
    ItemDrag& drag = SceneLookup::On<ItemDrag>(item, item.path());
    drag.targets.emplace_back(itemsTarget.Get());
    drag.topLimitTransform = topLimit.Get();
    Ref<GameObject> delivered = &item;
    drag.OnItemDone.AddListener(item, [delivered] {
        if (delivered) delivered->SetActive(false);
    });
    // ItemType keeps the kind of the item picked up last, and PhaseOneActions chooses the pour by
    // it.
    SceneLookup::On<ItemType>(item, item.path()).type = kind;
    // The new item is already in the holder, so a count of 1 means it is the first. Only that one
    // starts visible; PhaseOneActions shows the others one at a time.
    if (collectedItemsHolder->childCount() > 1) item.SetActive(false);
}

// The action's number only goes to the log; the pour depends on the kind of item picked up last.
// The delay holds back the next item while the pour plays.
void PotionMakingManager::PhaseOneActions(int compleatedAction) {
    Log::Info("PhaseOneActions " + std::to_string(compleatedAction));
    float delay = 0;
    switch (ItemType::currentItemType) {
    case MiniGamesEnum::Unblock:
    case MiniGamesEnum::MemoryGame:
        PlayBelow("DropItem", "DropItem");
        delay = 2.6f;
        break;
    case MiniGamesEnum::Gardening:
        PlayBelow("HerbSack", "HerbSackPour");
        delay = 4;
        break;
    case MiniGamesEnum::HiddenObject:
        PlayBelow("PotionBottle", "PotionBottlePour");
        delay = 4;
        break;
    // An unknown kind plays no pour and leaves the delay at 0, so the next item is not held back.
    default:
        Log::Info("Item type not handeled: " + MiniGameName(ItemType::currentItemType));
        break;
    }
    // After the last delivery there is no item to show, and the target is not reset either.
    if (collectedItemsHolder->childCount() == 0) return;
    Timer::Schedule(*this, delay, [this] {
        // The delivered item has left the holder by now; the next one is first.
        if (GameObject* next = collectedItemsHolder->GetChild(0)) next->SetActive(true);
        SceneLookup::On<TargetConditionBase>(*itemsTarget->gameObject(), "itemsTarget")
            .TargetReset();
    });
}

void PotionMakingManager::PlayBelow(std::string_view child, const std::string& state) {
    // gameObject() gives a pointer and [0] dereferences it: this is the target's own object, not
    // its first child.
    GameObject& target = SceneLookup::Required(itemsTarget.Get(), "itemsTarget").gameObject()[0];
    FirstAnimator(SceneLookup::Child(target, child)).Play(state);
}

void PotionMakingManager::SetPotionSprite(int index) {
    Image& slot = SceneLookup::Below<Image>(*itemsTarget->gameObject(),
                                            "PotionBottle/AnimationHolder/PotionBottle");
    if (index < 0 || index >= static_cast<int>(potionSprites.size())) {
        Log::Warning(name() + " has no potion bottle " + std::to_string(index) +
                     ": the pour shows none");
        // Cleared, so that the bottle of an earlier pour does not show again. With three sprites,
        // only 0 to 2 are valid.
        slot.picture = nullptr;
        return;
    }
    slot.picture = potionSprites[index].Get();
}

void PotionMakingManager::SaveCreatureForCollection(const std::string& creatureName) {
    CollectionRecord::SaveCreatureForCollection(creatureName);
}

void PotionMakingManager::LevelDone() {
    // Two reveals side by side could save the same name twice, and a second save makes it golden.
    // Stopping the named routine first leaves one running.
    StopRoutine("CLevelDone");
    StartRoutine("CLevelDone", CLevelDone());
}

GameObject* PotionMakingManager::PlaceResult(const PotionRecipe* recipe, GameObject& holder) {
    // A null recipe and a recipe without a template end alike: an error is logged and null
    // returned, which callers test before they use the result.
    Template* creature = recipe ? recipe->creatureTemplate.Get() : nullptr;
    if (!creature) {
        Log::Error("No creature template in '" + (recipe ? recipe->resourcePath() : "") + "'");
        return nullptr;
    }
    GameObject& placed = *Instantiate(*creature, &holder);
    Reset(placed);
    // The copy takes the name of the template's root, because this name is what CLevelDone saves
    // and what ShowGolden looks for.
    placed.SetName(creature->root().name());
    return &placed;
}

Routine PotionMakingManager::CLevelDone() {
    // The brew is over: no hint comes back over it, and nothing covers its reveal.
    GlobalVariables::gameFinished = true;
    GlobalVariables::celebrating = true;
    SceneLookup::InScenes("Canvas/MenuButtonsHolder").SetActive(false);
    ButtonsMenu().GetComponentInParent<Animator>()->Play("HideBothMenus");
    PopUpGameFinished& popUp = PopUp();
    // The last item's pour began in the same action, just before this routine; the longest delay
    // PhaseOneActions gives a pour is also 4 seconds.
    co_await Seconds(4);
    if (character) FirstAnimator(*character).Play("CharacterShakeWand");
    PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
    bool creature = GlobalVariables::AllTasksCompleted();
    if (creature && !recipe->creatureTemplate) {
        Log::Error("'" + recipe->resourcePath() + "' has no creature template: a monster comes");
        creature = false;
    }
    GameObject* placed = nullptr;
    if (creature) {
        // Brewed before: this brew makes it golden.
        bool golden = recipe->Unlocked();
        popUp.Initialize(creatureTitle);
        placed = PlaceResult(recipe, *creaturesHolder);
        if (placed && golden) ShowGolden(*placed);
        gameplayAnimator->Play("Transformation_Creature");
    } else {
        popUp.Initialize(monsterTitle);
        // A monster has a recipe of its own, picked at random, so its name goes into the
        // collection just as a creature's does.
        std::string path = "PotionRecipes/Monsters/Monster_" + std::to_string(Random::Range(0, 4));
        placed = PlaceResult(Resources::Load<PotionRecipe>(path), *monstersHolder);
        gameplayAnimator->Play("Transformation_Monster");
    }
    // Has to come after Unlocked was read above: saved earlier, a first brew would already count
    // as known and come out golden. If nothing was placed, nothing is saved.
    if (placed) SaveCreatureForCollection(placed->name());
    Ref<PopUpGameFinished> shown = &popUp;
    // Shared by both endings: called directly for a monster, handed to GameEnding for a creature.
    // It clears celebrating before the panel opens.
    Task showPopUp = [shown] {
        GlobalVariables::celebrating = false;
        if (shown) Menus().ShowPopUpMenu(shown->gameObject());
    };
    // A monster gets no celebration: the panel follows after 3 seconds, and the return keeps
    // GameEnding::Win from running.
    if (!creature) {
        co_await Seconds(3);
        showPopUp();
        co_return;
    }
    // The creature is out: its celebration, and the result panel beside it once that is over.
    co_await Seconds(creatureOutSeconds);
    GameEnding::Win({}, std::move(showPopUp));
}

// Rebuilds the end of the last brew from lastCreatureUnlocked and the selected recipe, and writes
// nothing to the collection.
void PotionMakingManager::ShowLastResult() {
    SceneLookup::InScenes("Canvas/MenuButtonsHolder").SetActive(false);
    SceneLookup::Required(miniGamesButtonsHolder.Get(), "miniGamesButtonsHolder")
        .parent()
        ->SetActive(false);
    PopUpGameFinished& popUp = PopUp();
    const std::string& last = GlobalVariables::lastCreatureUnlocked;
    // The name alone decides: one containing "Creature" is a creature, and anything else is
    // handled as a monster.
    bool creature = last.find("Creature") != std::string::npos;
    Ref<PopUpGameFinished> shown = &popUp;
    Timer::Schedule(*this, 0.5f, [shown, creature] {
        shown->Initialize(creature ? creatureTitle : monsterTitle);
        Menus().ShowPopUpMenu(shown->gameObject());
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->Play_SoundFX(creature ? AudioName::WinScreen : AudioName::LoseScreen);
    });
    // The stage as the child left it: the sorceress by the pot and the brew's result out of it.
    CreateCharacter();
    if (creature) {
        // The creature comes from the selected recipe and not from the saved name, so the two must
        // belong together. MenuManager::SelectPotionRecipe clears the name before it chooses
        // another recipe.
        PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
        GameObject* placed = PlaceResult(recipe, *creaturesHolder);
        // This brew is already in the collection, so Unlocked would be true even for a first one;
        // UnlockedGolden tells the second brew apart.
        if (placed && recipe->UnlockedGolden()) ShowGolden(*placed);
    } else {
        std::string monster = last;
        // A golden name ends in "G" but the recipe's path does not: "Monster_2G" has to become
        // "Monster_2" to be found.
        if (monster.ends_with(CollectionRecord::golden)) monster.pop_back();
        PlaceResult(Resources::Load<PotionRecipe>("PotionRecipes/Monsters/" + monster),
                    *monstersHolder);
    }
    SceneLookup::Child(*gameplayAnimator->gameObject(), creature ? "Creatures" : "Monsters")
        .SetActive(true);
    gameplayAnimator->Play(creature ? "Transformation_Creature" : "Transformation_Monster", -1, 1);
}

void PotionMakingManager::Describe(platform::TypeInfo& type) {
    type.Field("gameplayAnimator", &PotionMakingManager::gameplayAnimator);
    type.Field("characterHolder", &PotionMakingManager::characterHolder);
    type.Field("creaturesHolder", &PotionMakingManager::creaturesHolder);
    type.Field("monstersHolder", &PotionMakingManager::monstersHolder);
    type.Field("miniGamesButtonsHolder", &PotionMakingManager::miniGamesButtonsHolder);
    type.Field("collectedItemsHolder", &PotionMakingManager::collectedItemsHolder);
    type.Field("collectedItemTemplate", &PotionMakingManager::collectedItemTemplate);
    type.Field("itemsTarget", &PotionMakingManager::itemsTarget);
    type.Field("topLimit", &PotionMakingManager::topLimit);
    type.Field("potionSprites", &PotionMakingManager::potionSprites);
    type.Field("herbsSprite", &PotionMakingManager::herbsSprite);
    type.Operation("SetPotionSprite", &PotionMakingManager::SetPotionSprite);
    // Scene objects found by path and not through a field. An object renamed in the scene needs
    // its path changed here and where it is looked up.
    type.Lookup("Canvas/MenuButtonsHolder");
    type.Lookup("Canvas/PopUps/PopUpGameFinished");
    type.Lookup("Canvas/Gameplay/ItemDragTarget");
    type.Lookup("PotionMakingManager");
    type.Lookup(GameEnding::path);
}
