/*
 * Plays three scenes by waiting and then tapping fixed object paths, and notes in the journey what
 * was done.
 */
#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

#include <random>

// The scenes of choices around the cauldron: a character, a recipe, the collection.

void PlayCharacterChoice(Player& player, Journey&) {
    player.Wait(1.5);
    player.Tap("Canvas/CharacterSelection/ScrollView/Content/Cell0");
}

void PlayBook(Player& player, Journey& journey) {
    player.Wait(1.5);
    // Drawn once and kept, so the second brew asks for the same page; turning stops early when the
    // next button is gone.
    if (!journey.pageTurns)
        journey.pageTurns = std::uniform_int_distribution<int>(0, 2)(player.random());
    for (int turn = 0; turn < *journey.pageTurns && player.Active("Canvas/ButtonNextPage");
         ++turn) {
        player.Tap("Canvas/ButtonNextPage");
        player.Wait(1.2);
    }
    player.Tap("Canvas/ButtonChoose");
    journey.recipeChosen = true;
    // Lets PlayCauldron start each mini-game anew for this recipe.
    journey.gamesStarted.clear();
}

void PlayCollection(Player& player, Journey& journey) {
    player.Wait(1.5);
    journey.collectionSeen = true;
    player.Pause();
    player.Tap("Canvas/UIButtonsHolder/ButtonBack");
}
