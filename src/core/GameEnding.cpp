/*
 * Plays the closing moment of a game, then hands control to the caller's continuation. The static
 * calls find the scene's ending; Begin resets the stage, builds the row of pictures and starts the
 * Play routine. Play, when its time runs out, and Skip both finish through End, where the done
 * flag lets the continuation run only once. EndMiniGame first records the result in
 * GlobalVariables and in the chosen ingredient group.
 */
#include "core/GameEnding.h"

#include "audio/SoundManager.h"
#include "brewing/MiniGameTasks.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"

#include "platform/content/Instantiate.h"
#include "platform/content/TypeInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/services/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace platform;

namespace {

constexpr const char* playRoutine = "Play";
constexpr float popInSeconds = 0.4f;
// A win holds its row this long before the ingredients leave, one after another.
constexpr float flyAfter = 0.9f;
// Item i leaves at 0.9 + 0.15 * i seconds and flies for 0.9, so the fifth lands at 2.4, just
// inside the default 2.5 seconds. A longer row needs a longer moment.
constexpr float flyStagger = 0.15f;
constexpr float flySeconds = 0.9f;
constexpr float shelfScale = 0.35f;
const Color greyedColor{0.5f, 0.5f, 0.5f, 0.5f};

float EaseOut(float t) {
    // The clamp holds an item at 0 before its turn and at 1 after it lands. Between them it is
    // fast first, then slow: 0.5 gives 0.75.
    t = std::clamp(t, 0.0f, 1.0f);
    return 1 - (1 - t) * (1 - t);
}

// Overshoots a little before it settles: a pop.
float Pop(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Starts at 0, peaks near 1.05 at about t = 0.64 and ends at exactly 1, so the size stays
    // steady afterwards.
    return 1 + 2.2f * std::pow(t - 1, 3.0f) + 1.2f * std::pow(t - 1, 2.0f);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
            from.z + (to.z - from.z) * t};
}

} // namespace

void GameEnding::Describe(platform::TypeInfo& type) {
    type.Field("winSound", &GameEnding::winSound);
    type.Field("loseSound", &GameEnding::loseSound);
    type.Field("seconds", &GameEnding::seconds);
    type.Field("stage", &GameEnding::stage);
    type.Field("shelf", &GameEnding::shelf);
    type.Field("itemsHolder", &GameEnding::itemsHolder);
    type.Field("itemTemplate", &GameEnding::itemTemplate);
    type.Field("itemSpacing", &GameEnding::itemSpacing);
    type.Field("skipButton", &GameEnding::skipButton);
    type.Operation("Skip", &GameEnding::Skip);
    type.Lookup("Canvas");
}

GameEnding* GameEnding::InScene() {
    GameObject* found = GameObject::FindInScenes(path, true);
    GameEnding* ending = found ? found->GetComponent<GameEnding>() : nullptr;
    if (!ending)
        Log::Warning(std::string("No game ending at ") + path + ": the game goes on at once");
    return ending;
}

void GameEnding::Awake() {
    if (skipButton) skipButton->onClick.AddListener(*this, [this] { Skip(); });
}

void GameEnding::EndMiniGame(int group, bool won, Task then) {
    GlobalVariables::gameFinished = true;
    GlobalVariables::lastMiniGamePlayed = group;
    std::vector<Picture*> bright;
    std::vector<Picture*> greyed;
    // Without a chosen group both lists stay empty, and the ending shows no row of ingredients.
    if (MiniGameTasks* tasks = GlobalVariables::ChosenGroup(group)) {
        tasks->miniGamePlayed = true;
        tasks->miniGameWon = won;
        // Sorted by each task's own flag, not by the result, so a lost game still shows in full
        // colour what was won before the end.
        for (const MiniGameTask& task : tasks->miniGameTasks)
            (task.completed ? bright : greyed).push_back(task.taskItem.Get());
    }
    if (won)
        Win(bright, std::move(then));
    else
        Lose(bright, greyed, std::move(then));
}

void GameEnding::BackToCauldron() {
    SceneLookup::At<MenuManager>("Canvas").LoadAdequateScene("06_PotionMaking");
}

void GameEnding::Win(const std::vector<Picture*>& won, Task then) {
    if (GameEnding* ending = InScene())
        ending->Begin(true, won, {}, std::move(then));
    else if (then)
        then();
}

void GameEnding::Lose(const std::vector<Picture*>& won, const std::vector<Picture*>& missed,
                      Task then) {
    if (GameEnding* ending = InScene())
        ending->Begin(false, won, missed, std::move(then));
    else if (then)
        then();
}

void GameEnding::Begin(bool won, const std::vector<Picture*>& bright,
                       const std::vector<Picture*>& greyed, Task then) {
    Log::Info(won ? "Celebration" : "Oh-oh: the time is up");
    GlobalVariables::celebrating = won;
    // A scene may play on and end again, so the pictures of the previous moment go before new ones
    // are added.
    for (auto& item : items)
        if (item) Object::Destroy(item.Get());
    items.clear();
    next = std::move(then);
    // Cleared before Play starts, because Skip and End return at once while it is set.
    done = false;
    GameObject& shown = SceneLookup::Required(stage.Get(), "stage");
    shown.SetActive(true);
    if (skipButton) skipButton->gameObject()->SetActive(true);
    if (GameObject* confetti = shown.Find("Confetti")) confetti->SetActive(won);
    if (GameObject* timeUp = shown.Find("TimeUp")) timeUp->SetActive(!won);
    if (shelf) shelf->SetActive(won && !bright.empty());
    for (Picture* picture : bright)
        AddItem(picture, false);
    // Added after the won ones, so the missed ingredients stand together at the end of the row.
    for (Picture* picture : greyed)
        AddItem(picture, true);
    GameObject& row = SceneLookup::Required(itemsHolder.Get(), "itemsHolder");
    row.SetActive(!items.empty());
    // Half a spacing is left over as margin: three items at the default 220 make the row 770 wide.
    if (RectTransform* rect = row.rect())
        rect->sizeDelta.x = itemSpacing * (static_cast<float>(items.size()) + 0.5f);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(won ? winSound : loseSound);
    // A Play still running from an earlier ending would move the new items as well.
    StopRoutine(playRoutine);
    StartRoutine(playRoutine, Play(won));
}

void GameEnding::AddItem(Picture* picture, bool greyed) {
    GameObject& row = SceneLookup::Required(itemsHolder.Get(), "itemsHolder");
    GameObject& item =
        *Instantiate(SceneLookup::Required(itemTemplate.Get(), "itemTemplate"), &row);
    item.SetName(greyed ? "Missed" : "Won");
    Image& image = SceneLookup::Required(item.GetComponentInChildren<Image>(true), item.path());
    image.picture = picture;
    image.preserveAspect = true;
    if (greyed) image.color = greyedColor;
    // Zero size until Play sets the scale, so the item does not flash up at full size before it
    // pops in.
    item.localScale = {0, 0, 1};
    items.emplace_back(&item);
    // The row stays centred as it grows.
    float first = -itemSpacing * (static_cast<float>(items.size()) - 1) / 2;
    // The whole row is laid out again with each addition: at a spacing of 220, two items stand at
    // -110 and 110, three at -220, 0 and 220.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (RectTransform* rect = items[i]->rect())
            rect->anchoredPosition = {first + itemSpacing * static_cast<float>(i), 0};
}

Routine GameEnding::Play(bool won) {
    std::vector<Vec3> from;
    for (float t = 0; t < seconds; t += Time::deltaTime()) {
        // A loss, or a win without a shelf, keeps its row in place until the moment ends.
        bool flying = won && t >= flyAfter && shelf;
        // Start positions are taken once, when flying begins, since the items move from then on. A
        // vanished item still gets an entry, which keeps from[i] matched to items[i].
        if (flying && from.empty())
            for (auto& item : items)
                from.push_back(item ? item->position() : Vec3{});
        for (std::size_t i = 0; i < items.size(); ++i) {
            GameObject* item = items[i].Get();
            if (!item) continue;
            float scale = Pop(t / popInSeconds);
            if (flying) {
                // Negative until the item's turn, which EaseOut makes 0: at t = 1.0 the second
                // item has (1.0 - 0.9 - 0.15) / 0.9 and still waits in the row.
                float k = EaseOut((t - flyAfter - flyStagger * static_cast<float>(i)) / flySeconds);
                item->SetPosition(Lerp(from[i], shelf->position(), k));
                // Shrinks along with the flight: k = 0.5 gives 0.675, and k = 1 gives shelfScale.
                scale = 1 + (shelfScale - 1) * k;
                if (k >= 1) item->SetActive(false);
            }
            item->localScale = {scale, scale, 1};
        }
        // The row's plate goes once every ingredient is on the shelf.
        if (flying && std::none_of(items.begin(), items.end(), [](const Ref<GameObject>& item) {
                return item && item->activeSelf();
            }))
            itemsHolder->SetActive(false);
        co_await NextFrame();
    }
    End();
}

void GameEnding::Skip() {
    if (done) return;
    Log::Info("Game ending skipped");
    // Without this, Play would go on moving the items after the continuation has run.
    StopRoutine(playRoutine);
    End();
}

void GameEnding::Hide() {
    // End leaves the stage on show, so a scene that stays open has to call this itself.
    if (GameEnding* ending = InScene(); ending && ending->stage) ending->stage->SetActive(false);
}

void GameEnding::End() {
    if (done) return;
    done = true;
    GlobalVariables::celebrating = false;
    // The moment is over: touches reach the scene again.
    if (skipButton) skipButton->gameObject()->SetActive(false);
    // Emptied before the call, because the continuation may begin another ending: clearing `next`
    // afterwards would wipe the continuation that one has just stored.
    Task then = std::move(next);
    next = nullptr;
    if (then) then();
}
