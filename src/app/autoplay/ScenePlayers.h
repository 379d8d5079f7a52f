// One player per scene of the game: each plays its scene once, as a child would, and leaves
// it; the autoplay picks the player by the scene's name.
#pragma once

#include <string_view>

class Player;
struct Journey;

using ScenePlayer = void (*)(Player& player, Journey& journey);

void PlayHome(Player& player, Journey& journey);
void PlayCharacterChoice(Player& player, Journey& journey);
void PlayDressUp(Player& player, Journey& journey);
void PlayBook(Player& player, Journey& journey);
void PlayCauldron(Player& player, Journey& journey);
void PlayHiddenObject(Player& player, Journey& journey);
void PlayGardening(Player& player, Journey& journey);
void PlayUnblock(Player& player, Journey& journey);
void PlayMemory(Player& player, Journey& journey);
void PlayCollection(Player& player, Journey& journey);

// Nothing for a scene that moves on by itself.
ScenePlayer PlayerFor(std::string_view scene);
