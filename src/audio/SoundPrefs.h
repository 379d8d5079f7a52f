// The sound button's saved choice: sound and music under their keys, switched together.
#pragma once

#include <optional>
#include <string_view>

class SoundPrefs {
public:
    static constexpr std::string_view soundOnKey = "SoundOn";
    static constexpr std::string_view musicOnKey = "MusicOn";

    struct SoundSwitches {
        bool soundOn;
        bool musicOn;
    };

    // Empty until the sound button was first pressed: sound and music then stay on.
    static std::optional<SoundSwitches> Sound();
    // Saves the store at once.
    static void SaveSound(bool on);
};
