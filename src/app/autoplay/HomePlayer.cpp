/*
 * Closes the rating pop-up if it is showing, then starts a brew or quits the game, going by the
 * brew count in the journey, which it reads but does not change.
 */
#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include "platform/Engine.h"

namespace {

constexpr const char* dialog = "Canvas/PopUps/PopUpDialog";

} // namespace

// Starts a brew with the play button; after the second, quits through the back key's question.
void PlayHome(Player& player, Journey& journey) {
    player.Wait(1.5);
    if (player.Active("Canvas/PopUps/PopUpRate")) {
        player.Tap("Canvas/PopUps/PopUpRate/AnimationHolder/Body/ButtonNoThanks");
        player.Pause();
    }
    if (journey.brews < 2) {
        player.Tap("Canvas/MainMenu/AnimationHolder/ButtonsHolder/PlayButton");
        return;
    }
    player.Back();
    player.Need(dialog);
    player.Pause();
    player.Tap(std::string(dialog) + "/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    player.WaitUntil([&] { return platform::Engine::Current().application.quitRequested; }, 5,
                     "the game to quit");
    // Reached only once the quit request is seen, since a wait that runs out throws first.
    journey.done = true;
}
