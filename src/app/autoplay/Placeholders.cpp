#include "app/autoplay/Journey.h"
#include "app/autoplay/Player.h"
#include "app/autoplay/ScenePlayers.h"

// A mini-game still to come shows a button back to the cauldron, which a child takes.

void PlayMemory(Player& player, Journey&) {
    player.Wait(1.5);
    player.Tap("Canvas/ButtonBack");
}
