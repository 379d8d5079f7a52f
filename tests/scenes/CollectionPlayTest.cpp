/*
 * Plays the program itself through scripted taps to see how the collection scene behaves when
 * entered from two places. The fixture writes a store to a temporary file, each test hands that
 * file to the program on its command line, and the script's checks come back as the exit status.
 * The play button is expected after entry from the spell book and absent after entry from the home
 * screen.
 */
#include "support/RunProgram.h"

#include "core/GamePrefs.h"

#include "platform/services/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// The real program on a store that already holds a collection: a golden bat, an owl and a
// monster.
class CollectionPlay : public ::testing::Test {
protected:
    CollectionPlay() {
        // A local object, so it is gone before Play starts the program on the same file.
        platform::Prefs prefs(store.string());
        // Names are joined by '#', and a trailing G marks the golden form of a creature.
        prefs.SetString(GamePrefs::collectionKey, "CreatureBatG#CreatureOwl#Monster_1");
        EXPECT_TRUE(prefs.Save());
    }
    ~CollectionPlay() override { fs::remove(store); }

    ProgramRun Play(const std::string& scene, const std::string& script) {
        return PlayScript(script,
                          {"--prefs", store.string(), "--scene", scene, "--log-level", "info"});
    }

    // This initializer runs before the constructor body, which already needs the path. The random
    // number keeps runs side by side from sharing a store.
    fs::path store = fs::temp_directory_path() /
                     ("moonbrew-collection-" + std::to_string(std::random_device{}()) + ".sqlite3");
};

// After one step forward the log still names CreatureBat, since a golden card shares the recipe
// name of the plain one.
TEST_F(CollectionPlay, FromTheBookThePlayButtonBrewsTheCreatureInFocus) {
    ProgramRun run =
        Play("05_SpellSelection", "wait 1.5\n"
                                  "tap Canvas/ButtonCollection\n"
                                  "wait 4\n"
                                  "expect-scene 11_Collection\n"
                                  "expect-active Canvas/PlayButton\n"
                                  "expect-active Canvas/Collection/ScrollView/Content/Cell/Card/"
                                  "AnimationHolder/CardFrontHolder/FigureHolder/CreatureBat\n"
                                  "tap Canvas/UIButtonsHolder/ButtonBack\n"
                                  "wait 4\n"
                                  "expect-scene 05_SpellSelection\n"
                                  "wait 1.5\n"
                                  "tap Canvas/ButtonCollection\n"
                                  "wait 4\n"
                                  "tap Canvas/Collection/ButtonForward\n"
                                  "wait 1\n"
                                  "tap Canvas/PlayButton\n"
                                  "wait 4\n"
                                  "expect-scene 06_PotionMaking\n"
                                  "expect-log SelectedPotionRecipe: CreatureBat\n");
    // The script's checks reach the test through the status alone, so the program's output is
    // added to the failure message.
    EXPECT_EQ(run.status, 0) << run.output;
}

// The button is checked again after moving to another card, because coming to rest on a card is
// what could bring it out.
TEST_F(CollectionPlay, FromTheHomeScreenThereIsNoPlayButtonAndTheBackKeyReturns) {
    ProgramRun run =
        Play("02_HomeScreen", "wait 2\n"
                              "tap Canvas/MainMenu/AnimationHolder/ButtonsHolder/CollectionButton\n"
                              "wait 4\n"
                              "expect-scene 11_Collection\n"
                              "expect-inactive Canvas/PlayButton\n"
                              "tap Canvas/Collection/ButtonForward\n"
                              "wait 1\n"
                              "expect-inactive Canvas/PlayButton\n"
                              "back\n"
                              "wait 4\n"
                              "expect-scene 02_HomeScreen\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
