// The game's named sounds. A name's text is also the name of the sound manager's child that
// plays it, and content names sounds by that text.
#pragma once

#include "platform/content/EnumTraits.h"
#include "platform/content/OperationArgument.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

// Ties each sound's enumerator to its text in both directions. AudioNameText goes from value to
// text by using the value as an index, while OperationArgument goes from content's text to the
// value by searching the same table. Both rest on the one list of names, so a new sound needs an
// entry in the enum and in the table.
enum class AudioName {
    AccessorieApply,
    BookNextPage,
    ButtonClick,
    Cheer,
    Correct1,
    Correct2,
    CreatureReveal,
    DropInWater,
    GameplayMusic,
    Hit,
    LoseScreen,
    Miss,
    OpenBook,
    Pop,
    Rake,
    Shovel,
    WaterFromCan,
    WinScreen,
};

template <>
struct platform::EnumTraits<AudioName> {
    static constexpr bool named = true;
    // Must keep the enum's order: Cheer has the value 3 and is the fourth pair. A pair out of
    // place would make AudioNameText return another sound's name.
    static constexpr std::pair<const char*, AudioName> names[] = {
        {"AccessorieApply", AudioName::AccessorieApply},
        {"BookNextPage", AudioName::BookNextPage},
        {"ButtonClick", AudioName::ButtonClick},
        {"Cheer", AudioName::Cheer},
        {"Correct1", AudioName::Correct1},
        {"Correct2", AudioName::Correct2},
        {"CreatureReveal", AudioName::CreatureReveal},
        {"DropInWater", AudioName::DropInWater},
        {"GameplayMusic", AudioName::GameplayMusic},
        {"Hit", AudioName::Hit},
        {"LoseScreen", AudioName::LoseScreen},
        {"Miss", AudioName::Miss},
        {"OpenBook", AudioName::OpenBook},
        {"Pop", AudioName::Pop},
        {"Rake", AudioName::Rake},
        {"Shovel", AudioName::Shovel},
        {"WaterFromCan", AudioName::WaterFromCan},
        {"WinScreen", AudioName::WinScreen},
    };
};

inline std::string_view AudioNameText(AudioName name) {
    return platform::EnumTraits<AudioName>::names[static_cast<int>(name)].first;
}

// Operations bound in content (animation hooks) take a sound by its name.
template <>
struct platform::OperationArgument<AudioName> {
    static constexpr ArgumentKind kind = ArgumentKind::String;
    static bool Accepts(const Asset&) { return false; }
    // The match is exact, including case. An argument that holds no string skips the search and
    // throws as well, with nothing between the quotes.
    static AudioName From(const Argument& argument) {
        const std::string* text = std::get_if<std::string>(&argument);
        if (text)
            for (auto& [name, value] : EnumTraits<AudioName>::names)
                if (*text == name) return value;
        throw std::invalid_argument("no sound is named '" + (text ? *text : std::string()) + "'");
    }
};
