/*
 * Maps a scene's exact name to the function that plays it, by searching a small fixed table. A
 * name that is not in it gives null, so callers must check before they call.
 */
#include "app/autoplay/ScenePlayers.h"

#include <utility>

ScenePlayer PlayerFor(std::string_view scene) {
    constexpr std::pair<std::string_view, ScenePlayer> players[] = {
        {"02_HomeScreen", PlayHome},       {"03_CharacterSelection", PlayCharacterChoice},
        {"04_DressUp", PlayDressUp},       {"05_SpellSelection", PlayBook},
        {"06_PotionMaking", PlayCauldron}, {"07_HiddenObject", PlayHiddenObject},
        {"08_Gardening", PlayGardening},   {"09_Unblock", PlayUnblock},
        {"10_MemoryGame", PlayMemory},     {"11_Collection", PlayCollection},
    };
    for (auto [name, player] : players)
        if (name == scene) return player;
    return nullptr;
}
