/*
 * Checks the game's stored preferences through GamePrefs, comparing what it returns with the
 * engine's raw prefs store. The cases cover defaults, values of the wrong type, unlocked items and
 * which writes reach the file on disk.
 */
#include "support/TestEngine.h"

#include "core/GamePrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>

using namespace platform;

namespace {

TEST(GamePrefs, AFreshInstallationHasDefaultsAndCountsItsFirstStart) {
    TestEngine engine;
    EXPECT_FALSE(GamePrefs::Hints());
    EXPECT_FALSE(GamePrefs::AlreadyRated()) << "the home screen shows its rate button";
    EXPECT_EQ(GamePrefs::Collection(), "");
    EXPECT_EQ(GamePrefs::CountStart(), 1);
    EXPECT_EQ(engine->prefs.GetInt("appStartedNumber"), 1);
    EXPECT_EQ(GamePrefs::CountStart(), 2);
}

TEST(GamePrefs, AValueOfTheOtherTypeReadsAsMissing) {
    TestEngine engine;
    engine->prefs.SetString("Hints", "3");
    engine->prefs.SetString("appStartedNumber", "many");
    engine->prefs.SetInt("Collection", 7);
    EXPECT_FALSE(GamePrefs::Hints());
    EXPECT_EQ(GamePrefs::CountStart(), 1);
    EXPECT_EQ(GamePrefs::Collection(), "");
    // Hints returns an optional, so a stored zero has to be told apart from no value at all.
    engine->prefs.SetInt("Hints", 0);
    EXPECT_EQ(GamePrefs::Hints(), 0) << "zero hints left is not missing";
}

TEST(GamePrefs, ItemsWithOneObjectNameUnlockTogether) {
    TestEngine engine;
    GamePrefs::SaveItemUnlocked("Hat_Star");
    EXPECT_TRUE(GamePrefs::ItemUnlocked("Hat_Star"));
    EXPECT_FALSE(GamePrefs::ItemUnlocked("Hat_Moon"));
    // An unlocked item is stored under its own name with the value 0, so the key's presence is
    // what counts. The default of -1 shows that the 0 was really read.
    EXPECT_EQ(engine->prefs.GetInt("Hat_Star", -1), 0);
}

// The writers that save do so at once: a store opened from the file afterwards sees the value.
TEST(GamePrefs, SavingWritersReachTheFileAndTheStartCountWaits) {
    // A random part in the name keeps runs at the same time from sharing one file.
    std::random_device entropy;
    auto file = std::filesystem::temp_directory_path() /
                ("moonbrew-prefs-" + std::to_string(entropy()) + ".sqlite3");
    {
        EngineOptions options;
        options.prefsPath = file.string();
        // The engine lives in this inner scope so that it is gone before the file is opened again
        // below.
        Engine engine(options);
        GamePrefs::CountStart();
        GamePrefs::SaveCollection("CreatureOwl");
        GamePrefs::SaveHints(2);
        GamePrefs::SaveAlreadyRated();
        GamePrefs::SaveItemUnlocked("Wand_Moon");
        // This count follows the last saving call and stays in memory. The first one reached the
        // file along with the saves after it.
        GamePrefs::CountStart();
    }
    Prefs saved(file.string());
    EXPECT_EQ(saved.GetString("Collection"), "CreatureOwl");
    EXPECT_EQ(saved.GetInt("Hints", -1), 2);
    EXPECT_EQ(saved.GetInt("alreadyRated"), 1);
    EXPECT_TRUE(saved.HasKey("Wand_Moon"));
    EXPECT_EQ(saved.GetInt("appStartedNumber"), 1) << "the second count was never saved";
    std::filesystem::remove(file);
}

} // namespace
