#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/objects/GameObject.h"

namespace {

constexpr const char* finished = "Canvas/PopUps/PopUpGameFinished";
constexpr const char* items = "Canvas/Menus/CollectedItems";
constexpr const char* target = "Canvas/Gameplay/ItemDragTarget";
// By group index, which is the mini-game's number.
constexpr const char* gameButtons[] = {
    "Canvas/Menus/MiniGamesButtons/ButtonHiddenObject",
    "Canvas/Menus/MiniGamesButtons/ButtonGardening",
    "Canvas/Menus/MiniGamesButtons/ButtonUnblock",
    "Canvas/Menus/MiniGamesButtons/ButtonMemory",
};

// The brew is done: the first goes to see the collection, the second home. The popup shown again
// on coming back from the collection leads home, for the next brew.
void LeaveFinished(Player& player, Journey& journey) {
    player.Pause();
    bool brewed = journey.recipeChosen;
    journey.recipeChosen = false;
    if (brewed) ++journey.brews;
    std::string buttons = std::string(finished) + "/AnimationHolder/Body/";
    player.Tap(buttons +
               (brewed && journey.brews == 1 ? "ButtonsHolder/ButtonCollection" : "ButtonExit"));
}

// Every ingredient won, one after the other, into the pot; then the creature, and the popup.
void Brew(Player& player, Journey& journey) {
    while (platform::GameObject* holder = player.Find(items)) {
        if (holder->childCount() == 0) break;
        platform::GameObject* item = holder->GetChild(0);
        if (!item->activeInHierarchy()) break;
        player.Drag(player.ScreenPoint(*item), player.ScreenPoint(player.Need(target)), 0.5);
        player.Wait(4.5);
    }
    player.Need(finished, 20);
    LeaveFinished(player, journey);
}

} // namespace

void PlayCauldron(Player& player, Journey& journey) {
    player.Wait(2);
    if (player.Active(finished)) return LeaveFinished(player, journey);
    // Back from the collection, or come without a recipe: the way to a brew is through home.
    if (!journey.recipeChosen) return player.Tap("Canvas/UIButtonsHolder/ButtonHome");
    platform::GameObject* holder = player.Find(items);
    if (holder && holder->childCount() > 0) return Brew(player, journey);
    for (int game : journey.gameOrder) {
        std::string check = std::string(gameButtons[game]) + "/Check";
        if (journey.gamesStarted.contains(game) || player.Active(check)) continue;
        journey.gamesStarted.insert(game);
        player.Pause();
        return player.Tap(gameButtons[game]);
    }
    throw PlayFailure("every mini-game was played, but the cauldron offers no ingredients");
}
