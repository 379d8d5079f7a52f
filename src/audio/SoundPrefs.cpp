/*
 * Keeps the two sound switches in the preferences as 1 or 0.
 */
#include "audio/SoundPrefs.h"

#include "platform/Engine.h"

std::optional<SoundPrefs::SoundSwitches> SoundPrefs::Sound() {
    const platform::Prefs& prefs = platform::Engine::Current().prefs;
    std::optional<int> soundOn = prefs.FindInt(soundOnKey);
    if (!soundOn) return std::nullopt;
    // The sound key alone decides whether a choice exists; if only the music key is absent, music
    // reads as off.
    return SoundSwitches{*soundOn == 1, prefs.GetInt(musicOnKey, 0) == 1};
}

void SoundPrefs::SaveSound(bool on) {
    platform::Prefs& prefs = platform::Engine::Current().prefs;
    prefs.SetInt(soundOnKey, on ? 1 : 0);
    prefs.SetInt(musicOnKey, on ? 1 : 0);
    prefs.Save();
}
