/*
 * Runs the built program on scripts for choosing a character and dressing it up, and judges each
 * run by its exit status. The runs within a test share one preferences file, which is how an
 * unlocked hat can be checked in a second run.
 */
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// The game itself, played from scripts with a store kept between two runs.
class DressUpPlay : public ::testing::Test {
protected:
    // Clears the store and the two companion files that may lie beside it; removing a file that
    // does not exist is not an error.
    ~DressUpPlay() override {
        for (const char* end : {"", ".backup", "-journal"})
            fs::remove(prefs.string() + end);
    }
    ProgramRun Play(const std::string& script, std::vector<std::string> options = {}) {
        std::vector<std::string> arguments{"--headless", "--prefs", prefs.string(), "--script",
                                           MOONBREW_TEST_DIR "/scenes/" + script};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return RunProgram(MOONBREW_BINARY, arguments);
    }

    // GoogleTest builds a new fixture for each test, so this path is shared by the Play calls of
    // one test and by no other.
    fs::path prefs = fs::temp_directory_path() /
                     ("moonbrew-dressup-" + std::to_string(std::random_device{}()) + ".sqlite3");
};

TEST_F(DressUpPlay, TheOutfitChosenByTapsIsWornAtTheCauldron) {
    ProgramRun run = Play("DressUpToCauldron.txt", {"--log-level", "error"});
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(DressUpPlay, AChosenCharacterIsDressedUpWithinASecondAndAHalf) {
    ProgramRun run = Play("ChooseToDressUp.txt", {"--scene", "03_CharacterSelection"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("not started"), std::string::npos) << run.output;
}

TEST_F(DressUpPlay, AHatUnlockedByAVideoStaysUnlockedInTheNextRun) {
    ProgramRun first = Play("UnlockHat.txt");
    // Fatal, because the second run means nothing unless the first one unlocked the hat.
    ASSERT_EQ(first.status, 0) << first.output;
    ProgramRun next =
        Play("UnlockedHatKept.txt", {"--scene", "04_DressUp", "--log-level", "error"});
    EXPECT_EQ(next.status, 0) << next.output;
}

} // namespace
