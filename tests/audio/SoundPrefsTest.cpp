/*
 * Checks how SoundPrefs turns the two stored switches into one optional value, and how it writes
 * them. The reading tests put values straight into the preferences of a new engine, so the result
 * depends on the stored keys alone. The last test goes the other way: it writes through SoundPrefs
 * and reads the file back with a separate Prefs object.
 */
#include "support/TestEngine.h"

#include "audio/SoundPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>

using namespace platform;

namespace {

TEST(SoundPrefs, AFreshInstallationKeepsSoundAndMusicOn) {
    TestEngine engine;
    // An empty optional says that nothing was stored, which differs from a stored "off".
    EXPECT_FALSE(SoundPrefs::Sound());
}

TEST(SoundPrefs, SoundAndMusicReadAsStored) {
    struct Case {
        const char* what;
        std::function<void(Prefs&)> stored;
        // With nullopt the result must be empty, and musicOn is then not compared.
        std::optional<bool> soundOn;
        bool musicOn;
    };
    const std::vector<Case> cases = {
        {"both on", [](Prefs& p) { p.SetInt("SoundOn", 1), p.SetInt("MusicOn", 1); }, true, true},
        {"both off", [](Prefs& p) { p.SetInt("SoundOn", 0), p.SetInt("MusicOn", 0); }, false,
         false},
        {"music missing, sound on", [](Prefs& p) { p.SetInt("SoundOn", 1); }, true, false},
        {"music missing, sound off", [](Prefs& p) { p.SetInt("SoundOn", 0); }, false, false},
        {"only music", [](Prefs& p) { p.SetInt("MusicOn", 0); }, std::nullopt, false},
        {"sound stored as text", [](Prefs& p) { p.SetString("SoundOn", "1"); }, std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "only music" needs SoundOn from the case before it to be gone, hence an engine per case.
        TestEngine engine;
        c.stored(engine->prefs);
        std::optional<SoundPrefs::SoundSwitches> sound = SoundPrefs::Sound();
        ASSERT_EQ(sound.has_value(), c.soundOn.has_value());
        if (!sound) continue;
        EXPECT_EQ(sound->soundOn, *c.soundOn);
        EXPECT_EQ(sound->musicOn, c.musicOn);
    }
}

// The button's choice must reach the file at once: the game may be killed right after.
TEST(SoundPrefs, TheButtonSwitchesBothAndSavesAtOnce) {
    std::random_device entropy;
    auto file = std::filesystem::temp_directory_path() /
                ("moonbrew-sound-" + std::to_string(entropy()) + ".sqlite3");
    {
        EngineOptions options;
        options.prefsPath = file.string();
        Engine engine(options);
        SoundPrefs::SaveSound(false);
    }
    // The engine's block has ended by now, so this is a second, independent opening of the file.
    // The default of -1 tells a missing key from a stored 0.
    Prefs saved(file.string());
    EXPECT_EQ(saved.GetInt("SoundOn", -1), 0);
    EXPECT_EQ(saved.GetInt("MusicOn", -1), 0);
    std::filesystem::remove(file);
}

} // namespace
