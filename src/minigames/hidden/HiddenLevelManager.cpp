/*
 * Plays the hidden-object game: a random layout places the objects, the recipe's objects and
 * random others go on a list, and taps strike them off against the clock. An object's child index
 * under the holder is its identity throughout: in the index pool, the chosen list, the layout
 * entries and the names of list entries. Awake must fill the pool before Start draws from it. The
 * global pause flag gates both taps and timer, and both endings, last object found or time up, go
 * through EndGame.
 */
#include "minigames/hidden/HiddenLevelManager.h"

#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "brewing/MiniGameTasks.h"
#include "core/GameEnding.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/PlayProgress.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"

#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <stdexcept>

using namespace platform;

namespace {

// Routines are started under these names so that a restart can first stop the one already running.
constexpr const char* timerRoutine = "gameTimer";
constexpr const char* revealRoutine = "RevealList";
// Misses kept in the window before the continue popup; the next one shows it.
constexpr std::size_t missesAllowed = 4;
constexpr float missWindow = 3;

MiniGameTasks* Group() {
    return GlobalVariables::ChosenGroup(HiddenLevelManager::hiddenGroup);
}

// Climbs exactly the given number of parents, so 2 means the grandparent. Throws when the chain
// ends early or the object reached has no scroll view.
ScrollRect& ScrollAbove(const GameObject& holder, int levels) {
    const GameObject* at = &holder;
    for (int i = 0; i < levels && at; ++i)
        at = at->parent();
    ScrollRect* scroll = at ? at->GetComponent<ScrollRect>() : nullptr;
    if (!scroll)
        throw std::runtime_error("no scroll view " + std::to_string(levels) + " levels above " +
                                 holder.path());
    return *scroll;
}

} // namespace

void HiddenLevelManager::Describe(platform::TypeInfo& type) {
    type.Field("arrows", &HiddenLevelManager::arrows);
    type.Field("hints", &HiddenLevelManager::hints);
    type.Field("hintsLeft", &HiddenLevelManager::hintsLeft);
    type.Field("hintsLeftSprites", &HiddenLevelManager::hintsLeftSprites);
    type.Field("bg", &HiddenLevelManager::bg);
    type.Field("timeDisplay", &HiddenLevelManager::timeDisplay);
    type.Field("timeAttackTimeLimit", &HiddenLevelManager::timeAttackTimeLimit);
    type.Field("timeLimit", &HiddenLevelManager::timeLimit);
    type.Field("hourglass", &HiddenLevelManager::hourglass);
    type.Field("itemsToFind", &HiddenLevelManager::itemsToFind);
    type.Field("itemsToFindHolder", &HiddenLevelManager::itemsToFindHolder);
    type.Field("itemsToFindTemplate", &HiddenLevelManager::itemsToFindTemplate);
    type.Field("recipeItemParticle", &HiddenLevelManager::recipeItemParticle);
    type.Field("hiddenObjectsHolder", &HiddenLevelManager::hiddenObjectsHolder);
    type.Field("levels", &HiddenLevelManager::levels);
    type.Field("missX", &HiddenLevelManager::missX);
    type.Field("popUpContinue", &HiddenLevelManager::popUpContinue);
    type.Field("hintButton", &HiddenLevelManager::hintButton);
    type.Field("hintsForVideo", &HiddenLevelManager::hintsForVideo);
    type.Field("hintsForVideoPicture", &HiddenLevelManager::hintsForVideoPicture);
    type.Operation("Resume", &HiddenLevelManager::Resume);
    type.Operation("Hint", &HiddenLevelManager::Hint);
    type.Lookup("Canvas");
    type.Lookup(GameEnding::path);
}

void HiddenLevelManager::Awake() {
    // The game starts paused: the timer holds and taps are ignored until Resume is called.
    GlobalVariables::paused = true;
    GameObject& holder = SceneLookup::Required(hiddenObjectsHolder.Get(), "hiddenObjectsHolder");
    for (int i = 0; i < holder.childCount(); ++i)
        indexPool.push_back(i);
}

Routine HiddenLevelManager::Start() {
    // A saved hint count replaces the one set in content.
    if (std::optional<int> saved = GamePrefs::Hints()) hints = *saved;
    if (levels.empty()) Log::Error("The hidden-object game has no level layouts");
    // The upper bound is exclusive: with 3 layouts the index is 0, 1 or 2. Without layouts the
    // objects stay where the scene put them.
    levelIndex = levels.empty() ? 0 : Random::Range(0, static_cast<int>(levels.size()));
    if (hintButton) hintButton->SetInteractable(true);
    ShowHintsLeft();
    currentTime = 0;
    // Must come before StartGame, which shows this limit and starts the timer that counts against
    // it.
    timeAttackTimeLimit = timeLimit.Seconds(timeAttackTimeLimit);
    if (!levels.empty()) LoadLevelData(levelIndex);
    ChooseItems();
    StartGame("TimeAttack");
    hintShown = false;
    co_return;
}

void HiddenLevelManager::Resume() {
    GlobalVariables::paused = false;
}

void HiddenLevelManager::OnDisable() {
    StopAwaitingReward();
}

void HiddenLevelManager::OnDestroy() {
    StopAwaitingReward();
    // The flag is global and outlives this scene, so leaving it set would carry the pause into the
    // next one.
    GlobalVariables::paused = false;
}

// Entry i places child i. With 12 objects and 10 entries, the first 10 are placed, the other 2
// keep their position and the shortage is logged; surplus entries are ignored.
void HiddenLevelManager::LoadLevelData(int index) {
    AdvancedLevelData& level = SceneLookup::Required(levels[index].Get(), "level layout");
    if (bg) bg->picture = level.bgSprite;
    GameObject& holder = *hiddenObjectsHolder;
    if (static_cast<int>(level.items.size()) < holder.childCount())
        Log::Error("The level layout '" + level.name() + "' places " +
                   std::to_string(level.items.size()) + " of " +
                   std::to_string(holder.childCount()) + " hidden objects");
    int placed = std::min(holder.childCount(), static_cast<int>(level.items.size()));
    for (int i = 0; i < placed; ++i) {
        const ItemData& item = level.items[i];
        GameObject& root = Root(i);
        if (RectTransform* rect = root.rect()) rect->anchoredPosition = item.itemPosition.xy();
        root.localPosition = item.itemPosition;
        GameObject& picture = Picture(i);
        picture.localScale = item.scale;
        picture.localRotation = item.rotation.angle();
        if (Canvas* canvas = picture.GetComponent<Canvas>())
            canvas->sortingOrder = item.orderInLayer;
    }
}

// Takes the objects that the recipe asks for first, then fills up with random ones. Indexes leave
// the pool as they are chosen, so no object is listed twice.
void HiddenLevelManager::ChooseItems() {
    chosenItems.clear();
    WidenList(50);
    if (MiniGameTasks* group = Group()) {
        for (int i = 0; i < hiddenObjectsHolder->childCount(); ++i) {
            if (!GlobalVariables::InRecipe(hiddenGroup, PictureOf(i))) continue;
            chosenItems.push_back(i);
            std::erase(indexPool, i);
            InstantiateItemToFind(i, recipeItemParticle.Get());
        }
        // From here itemsToFind counts only the random picks: 10 with 3 recipe tasks leaves 7. If
        // the recipe has more tasks than that, the number turns negative and the loop below draws
        // nothing.
        itemsToFind -= static_cast<int>(group->miniGameTasks.size());
    }
    if (itemsToFind > static_cast<int>(indexPool.size())) {
        Log::Error("The hidden-object game lists " + std::to_string(itemsToFind) +
                   " more objects but only " + std::to_string(indexPool.size()) + " are left");
        itemsToFind = static_cast<int>(indexPool.size());
    }
    for (int n = 0; n < itemsToFind; ++n) {
        // Drawing without replacement: from a pool of 0, 2, 5 a roll of 1 picks object 2 and
        // leaves 0 and 5.
        int r = Random::Range(0, static_cast<int>(indexPool.size()));
        temp = indexPool[r];
        chosenItems.push_back(temp);
        indexPool.erase(indexPool.begin() + r);
        InstantiateItemToFind(temp, nullptr);
    }
    // Together with the first call this leaves 50 units for each end; ten entries of 95 make 1050
    // in all.
    WidenList(50);
    StopRoutine(revealRoutine);
    StartRoutine(revealRoutine, RevealList());
}

void HiddenLevelManager::InstantiateItemToFind(int objectIndex, const Template* mark) {
    WidenList(95);
    GameObject& holder = SceneLookup::Required(itemsToFindHolder.Get(), "itemsToFindHolder");
    GameObject* entry = Instantiate(
        SceneLookup::Required(itemsToFindTemplate.Get(), "itemsToFindTemplate"), &holder);
    clone = entry;
    // CheckClickedItem finds the entry again by this name, so it must stay the bare object index.
    entry->SetName(std::to_string(objectIndex));
    // Mixes the recipe's entries among the others. The caller has already added this object to
    // chosenItems, so the range is not empty even for the first entry.
    entry->SetSiblingIndex(Random::Range(0, static_cast<int>(chosenItems.size())));
    entry->localScale = {1, 1, 1};
    entry->localPosition = {};
    if (GameObject* look = entry->GetChild(0))
        if (Image* image = look->GetComponent<Image>()) image->picture = PictureOf(objectIndex);
    if (!mark) return;
    GameObject* markHolder = entry->Find("ItemMarkHolder");
    GameObject* made = Instantiate(*mark, markHolder ? markHolder : entry);
    made->localPosition = {};
    made->localScale = {0.3f, 0.3f, 0.3f};
}

// Shows the list from its far end: holds at 1 for 1.5 seconds, then slides to 0 in about one
// second, as each frame takes off its own duration.
Routine HiddenLevelManager::RevealList() {
    ScrollRect& scroll = ScrollAbove(*itemsToFindHolder, 3);
    float position = 1;
    scroll.SetHorizontalNormalizedPosition(position);
    co_await Seconds(1.5);
    while (true) {
        co_await EndOfFrame();
        position -= Time::deltaTime();
        if (position <= 0) break;
        scroll.SetHorizontalNormalizedPosition(position);
    }
    // The loop ends before it applies a value of zero or less, so the exact end is set here.
    scroll.SetHorizontalNormalizedPosition(0);
}

void HiddenLevelManager::StartGame(const std::string& gameMode) {
    if (gameMode != "TimeAttack") return;
    if (timeDisplay) timeDisplay->SetText(std::to_string(timeAttackTimeLimit));
    // Equal values stand for a full glass, the same ratio as when no time has passed.
    if (hourglass) hourglass->Show(1, 1);
    StopRoutine(timerRoutine);
    StartRoutine(timerRoutine, gameTimer(1.0f, gameMode));
}

// The mode is taken by value because the routine outlives the call that started it; a reference to
// the caller's temporary string would dangle after the first wait.
Routine HiddenLevelManager::gameTimer(float timeStep, std::string gameMode) {
    while (true) {
        co_await Seconds(timeStep);
        // A step that runs out during a pause is counted once, after the pause ends. The pause
        // itself adds no time.
        while (GlobalVariables::paused)
            co_await NextFrame();
        currentTime += timeStep;
        // With a limit of 60, the first step shows 59; the display does not go below 0.
        int left = std::max(0, timeAttackTimeLimit - static_cast<int>(currentTime));
        if (timeDisplay) timeDisplay->SetText(std::to_string(left));
        if (hourglass)
            hourglass->Show(static_cast<float>(left), static_cast<float>(timeAttackTimeLimit));
        if (gameMode == "TimeAttack" && currentTime >= timeAttackTimeLimit) break;
    }
    Log::Info("Time is up! Game Over!!!");
    EndGame(false);
}

void HiddenLevelManager::EndGame(bool won) {
    // Stops taps and the clock before the ending begins. The same follow-up is handed over for a
    // win and a loss.
    GlobalVariables::paused = true;
    GameEnding::EndMiniGame(hiddenGroup, won, [this] { ShowWinScreen(); });
}

void HiddenLevelManager::Update() {
    if (!GlobalVariables::paused) {
        bool touchEnded = Input::touchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended;
        // One condition for touch and mouse, so a tap reported as both is handled once.
        if (touchEnded || Input::GetMouseButtonUp(0)) OnTap();
    }
    float now = Time::timeSinceLevelLoad();
    // Runs during a pause too. A miss at second 10 is dropped at second 13.
    std::erase_if(taps, [now](float at) { return now - missWindow >= at; });
}

// Sorts a tap into a find, a miss or neither. Empty space and objects not on the list are misses;
// buttons, the list itself and other colliders are not.
void HiddenLevelManager::OnTap() {
    Camera* camera = Camera::main();
    if (!camera) return;
    // Only the picture counts: a tap on the game's own buttons (hint, home, menu) is no miss.
    std::vector<RaycastResult> widgets = GraphicRaycaster::RaycastAll(Input::mousePosition().xy());
    // Only the topmost widget is looked at, and its parents too, since a tap may land on a label
    // or picture inside a button.
    if (!widgets.empty() && widgets.front().gameObject &&
        widgets.front().gameObject->GetComponentInParent<Button>())
        return;
    Vec2 point = camera->ScreenToWorldPoint(Input::mousePosition()).xy();
    RaycastHit2D found = Physics2D::Raycast(point, {});
    hit = found ? found.collider->gameObject() : nullptr;
    bool miss = !found;
    if (found) {
        GameObject& object = *found.collider->gameObject();
        if (object.name() == "ItemImage") {
            // The picture lies two levels below the object's root, and the root's place among its
            // siblings is the object index.
            GameObject* root = object.parent() ? object.parent()->parent() : nullptr;
            miss = !root || !CheckClickedItem(root->GetSiblingIndex());
        } else if (object.name() == "ItemsToFind") {
            // A position of 1 is the top of the list, so 0.9 blinks the bottom arrow, 0.1 the top
            // one and 0.5 both.
            float vertical = ScrollAbove(*itemsToFindHolder, 2).verticalNormalizedPosition();
            if (arrows)
                arrows->Play(vertical > 0.8f   ? "BotBlinking"
                             : vertical < 0.2f ? "TopBlinking"
                                               : "BothBlinking",
                             -1, 0);
            return;
        } else {
            return;
        }
    }
    if (miss) {
        MissAnimation(point);
        taps.push_back(Time::timeSinceLevelLoad());
    }
    if (taps.size() > missesAllowed) {
        // Reached on the fifth miss within the window. Without clearing, the next miss soon after
        // resuming could bring the popup straight back.
        taps.clear();
        GlobalVariables::paused = true;
        MenuManager& menus = SceneLookup::At<MenuManager>("Canvas");
        // Must come before the popup is shown, or it would also stop any routine that showing it
        // starts.
        menus.StopAllRoutines();
        menus.ShowPopUpMenu(popUpContinue.Get());
    }
}

void HiddenLevelManager::MissAnimation(Vec2 position) {
    if (missX) {
        // Switched off and on again so that a mark still showing from the last miss starts afresh
        // at the new place.
        missX->SetActive(false);
        missX->SetPosition({position.x, position.y, 0});
        missX->SetActive(true);
    }
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(AudioName::Miss);
}

// Returns false for an object that is not on the list or was already found, which the caller
// counts as a miss. Finding the last one ends the game as won.
bool HiddenLevelManager::CheckClickedItem(int objectIndex) {
    auto at = std::find(chosenItems.begin(), chosenItems.end(), objectIndex);
    if (at == chosenItems.end()) return false;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(AudioName::Hit);
    PlayProgress::Step();
    // A hint is for the front of the list, so this must be tested before the erase. With 4 and 7
    // left and a hint on 4, finding 7 keeps the hint and finding 4 frees it for the next.
    if (hintShown && at == chosenItems.begin()) hintShown = false;
    chosenItems.erase(at);
    if (Animator* animator = Holder(objectIndex).GetComponent<Animator>()) animator->Play("Hit");
    // In a list entry, child 0 is the picture and child 1 the check mark.
    if (GameObject* entry = itemsToFindHolder->Find(std::to_string(objectIndex)))
        if (GameObject* check = entry->GetChild(1)) check->SetActive(true);
    if (Group()) GlobalVariables::CompleteTask(hiddenGroup, PictureOf(objectIndex));
    if (!chosenItems.empty()) return true;
    if (hintButton) hintButton->SetInteractable(false);
    // Stops the game timer as well, which could otherwise still end a won game as lost.
    StopAllRoutines();
    Log::Info("Game Over!!! Win!!!");
    EndGame(true);
    return true;
}

void HiddenLevelManager::ShowWinScreen() {
    SceneLookup::At<MenuManager>("Canvas").LoadAdequateScene("06_PotionMaking");
}

// One hint at a time: nothing happens until the hinted object is found. With no hints left a video
// is offered instead, and neither the count nor the hint flag changes.
void HiddenLevelManager::Hint() {
    if (hintShown || chosenItems.empty()) return;
    if (hints <= 0) {
        if (AdsManager* ads = AdsManager::Instance())
            OfferVideoForHints(*ads);
        else
            Log::Warning("No ads manager: no video for more hints");
        return;
    }
    hintShown = true;
    if (Animator* animator = Holder(chosenItems.front()).GetComponent<Animator>())
        animator->Play("Hint");
    hints -= 1;
    HintsChanged();
}

// Called after each change of the count, to keep the picture, the sign for no hints and the saved
// value in step.
void HiddenLevelManager::HintsChanged() {
    ShowHintsLeft();
    if (hintsLeft && hintsLeft->gameObject()->parent())
        if (GameObject* none = hintsLeft->gameObject()->parent()->GetChild(1))
            none->SetActive(hints == 0);
    GamePrefs::SaveHints(hints);
}

void HiddenLevelManager::OfferVideoForHints(AdsManager& ads) {
    ads.OfferVideoReward("Do you want to watch a video for more hints?", hintsForVideoPicture);
    // Once: a second offer before the video must not make one video pay twice.
    if (!rewardListener)
        rewardListener =
            AdsManager::OnVideoRewarded.AddListener(*this, [this] { VideoRewarded(); });
}

void HiddenLevelManager::VideoRewarded() {
    // Listening ends before the hints are added, so one accepted offer pays once; another reward
    // needs a new offer.
    StopAwaitingReward();
    hints += hintsForVideo;
    HintsChanged();
}

// Zero means no listener, so repeated calls do no harm; disabling and destroying both come here.
void HiddenLevelManager::StopAwaitingReward() {
    if (!rewardListener) return;
    AdsManager::OnVideoRewarded.RemoveListener(rewardListener);
    rewardListener = 0;
}

void HiddenLevelManager::ShowHintsLeft() {
    if (!hintsLeft) return;
    // The picture index is the hint count itself, so 6 pictures cover 0 to 5 hints. Outside that
    // range the old picture stays.
    if (hints < 0 || hints >= static_cast<int>(hintsLeftSprites.size())) {
        Log::Error("No picture for " + std::to_string(hints) + " hints left");
        return;
    }
    hintsLeft->picture = hintsLeftSprites[hints];
}

// Root, Holder and Picture walk down one object: the placed root, its first child with the
// animator, and that one's first child with the image and canvas. Each throws when its level is
// missing.
GameObject& HiddenLevelManager::Root(int objectIndex) const {
    GameObject* root = hiddenObjectsHolder->GetChild(objectIndex);
    if (!root) throw std::runtime_error("no hidden object " + std::to_string(objectIndex));
    return *root;
}

GameObject& HiddenLevelManager::Holder(int objectIndex) const {
    GameObject* holder = Root(objectIndex).GetChild(0);
    if (!holder)
        throw std::runtime_error("hidden object " + std::to_string(objectIndex) +
                                 " has no animated holder");
    return *holder;
}

GameObject& HiddenLevelManager::Picture(int objectIndex) const {
    GameObject* picture = Holder(objectIndex).GetChild(0);
    if (!picture)
        throw std::runtime_error("hidden object " + std::to_string(objectIndex) +
                                 " has no picture");
    return *picture;
}

// Null when the object has no image component, though a missing picture object still throws.
platform::Picture* HiddenLevelManager::PictureOf(int objectIndex) const {
    Image* image = Picture(objectIndex).GetComponent<Image>();
    return image ? image->picture.Get() : nullptr;
}

// Does nothing without a holder or its rectangle.
void HiddenLevelManager::WidenList(float units) {
    if (itemsToFindHolder && itemsToFindHolder->rect())
        itemsToFindHolder->rect()->sizeDelta.x += units;
}
