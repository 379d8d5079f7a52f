#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

// Mini-games still to come show a button back to the cauldron, which a child takes.

void PlayGardening(Player& player, Journey&) {
    player.Wait(1.5);
    player.Tap("Canvas/ButtonBack");
}

void PlayMemory(Player& player, Journey&) {
    player.Wait(1.5);
    player.Tap("Canvas/ButtonBack");
}
