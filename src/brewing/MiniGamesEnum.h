// The kinds of mini-game; a value is also the index of its recipe group, of its button at the
// cauldron and of GlobalVariables::lastMiniGamePlayed.
#pragma once

#include "platform/content/EnumTraits.h"

#include <string>
#include <string_view>
#include <utility>

enum class MiniGamesEnum {
    HiddenObject = 0,
    Gardening = 1,
    Unblock = 2,
    MemoryGame = 3,
};

template <>
struct platform::EnumTraits<MiniGamesEnum> {
    static constexpr bool named = true;
    static constexpr std::pair<std::string_view, MiniGamesEnum> names[] = {
        {"HiddenObject", MiniGamesEnum::HiddenObject},
        {"Gardening", MiniGamesEnum::Gardening},
        {"Unblock", MiniGamesEnum::Unblock},
        {"MemoryGame", MiniGamesEnum::MemoryGame},
    };
};

// A value outside the four kinds reads as its number.
inline std::string MiniGameName(MiniGamesEnum kind) {
    for (auto& [name, value] : platform::EnumTraits<MiniGamesEnum>::names)
        if (value == kind) return std::string(name);
    return std::to_string(static_cast<int>(kind));
}
