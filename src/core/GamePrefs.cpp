/*
 * Reads and writes the saved values through the current engine's preference store, which is looked
 * up on each call rather than kept.
 */
#include "core/GamePrefs.h"

#include "platform/Engine.h"

namespace {

platform::Prefs& Store() {
    return platform::Engine::Current().prefs;
}

} // namespace

std::string GamePrefs::Collection() {
    return Store().GetString(collectionKey, "");
}

void GamePrefs::SaveCollection(std::string_view record) {
    Store().SetString(collectionKey, record);
    Store().Save();
}

std::optional<int> GamePrefs::Hints() {
    return Store().FindInt(hintsKey);
}

void GamePrefs::SaveHints(int hints) {
    Store().SetInt(hintsKey, hints);
    Store().Save();
}

int GamePrefs::CountStart() {
    // A missing count reads as 0, so the first start stores and returns 1.
    int starts = Store().FindInt(appStartedNumberKey).value_or(0) + 1;
    Store().SetInt(appStartedNumberKey, starts);
    return starts;
}

bool GamePrefs::AlreadyRated() {
    return Store().GetInt(alreadyRatedKey, 0) == 1;
}

void GamePrefs::SaveAlreadyRated() {
    Store().SetInt(alreadyRatedKey, 1);
    Store().Save();
}

bool GamePrefs::ItemUnlocked(std::string_view itemName) {
    // The key's presence is the whole answer; the value is not read.
    return Store().HasKey(itemName);
}

void GamePrefs::SaveItemUnlocked(std::string_view itemName) {
    // The stored 0 still means unlocked, because ItemUnlocked only asks whether the key exists.
    Store().SetInt(itemName, 0);
    Store().Save();
}

bool GamePrefs::FirstPlayHintShown(std::string_view game) {
    // The game's name is appended to the prefix, so a game called "Puzzle" uses
    // "firstPlayHintPuzzle".
    return Store().HasKey(std::string(firstPlayHintKey) + std::string(game));
}

void GamePrefs::SaveFirstPlayHintShown(std::string_view game) {
    Store().SetInt(std::string(firstPlayHintKey) + std::string(game), 1);
    Store().Save();
}
