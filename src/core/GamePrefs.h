// Every value the game keeps between runs, under its key: what a missing key (or a value stored as
// the other type) reads as, and which writers save the store at once. The sound switches are kept
// by the sound code itself (audio/SoundPrefs.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

class GamePrefs {
public:
    static constexpr std::string_view collectionKey = "Collection";
    static constexpr std::string_view hintsKey = "Hints";
    static constexpr std::string_view appStartedNumberKey = "appStartedNumber";
    static constexpr std::string_view alreadyRatedKey = "alreadyRated";
    // Followed by the mini-game's name.
    static constexpr std::string_view firstPlayHintKey = "firstPlayHint";

    // The collection record; empty when absent.
    static std::string Collection();
    static void SaveCollection(std::string_view record);

    // Empty until a hint was first used: the hidden-object game then keeps its scene's count.
    static std::optional<int> Hints();
    static void SaveHints(int hints);

    // Counts this start and returns the count; left for the next save.
    static int CountStart();

    static bool AlreadyRated();
    static void SaveAlreadyRated();

    // Items unlocked for good by a video, keyed by the item's object name: items with one name
    // unlock together.
    static bool ItemUnlocked(std::string_view itemName);
    static void SaveItemUnlocked(std::string_view itemName);

    // Whether a mini-game's first-play hint was shown, keyed by the game's name.
    static bool FirstPlayHintShown(std::string_view game);
    static void SaveFirstPlayHintShown(std::string_view game);
};
