#include "core/GamePrefs.h"

#include "platform/Engine.h"

namespace {

platform::Prefs& Store() {
    return platform::Engine::Current().prefs;
}

// An int stored under the key, or nothing when the key is missing or holds a string.
std::optional<int> StoredInt(std::string_view key) {
    const platform::Prefs& prefs = Store();
    int value = prefs.GetInt(key, 0);
    if (value != prefs.GetInt(key, 1)) return std::nullopt;
    return value;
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
    return StoredInt(hintsKey);
}

void GamePrefs::SaveHints(int hints) {
    Store().SetInt(hintsKey, hints);
    Store().Save();
}

std::optional<GamePrefs::SoundSwitches> GamePrefs::Sound() {
    std::optional<int> soundOn = StoredInt(soundOnKey);
    if (!soundOn) return std::nullopt;
    return SoundSwitches{*soundOn == 1, Store().GetInt(musicOnKey, 0) == 1};
}

void GamePrefs::SaveSound(bool on) {
    Store().SetInt(soundOnKey, on ? 1 : 0);
    Store().SetInt(musicOnKey, on ? 1 : 0);
    Store().Save();
}

int GamePrefs::CountStart() {
    int starts = StoredInt(appStartedNumberKey).value_or(0) + 1;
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
    return Store().HasKey(itemName);
}

void GamePrefs::SaveItemUnlocked(std::string_view itemName) {
    Store().SetInt(itemName, 0);
    Store().Save();
}
