// The real program on each scene a child plays, its first-play hint seen in an earlier run: no
// hand while the child has been stuck less than about 8 s, then the hand on the next thing to
// do, and none while the home question is open.
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Scene {
    const char* name;
    // Seconds from the start to the first moment the child can play.
    double playFrom;
};

class IdleHints : public ::testing::TestWithParam<Scene> {
protected:
    IdleHints()
        : folder(fs::temp_directory_path() /
                 ("moonbrew-idle-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder);
    }
    ~IdleHints() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    ProgramRun Play(const std::string& script) {
        std::ofstream(folder / "play.script") << script;
        return RunProgram(MOONBREW_BINARY,
                          {"--headless", "--prefs", (folder / "prefs.sqlite3").string(), "--script",
                           (folder / "play.script").string(), "--scene", GetParam().name, "--seed",
                           "3"});
    }

    fs::path folder;
};

TEST_P(IdleHints, TheHandShowsTheNextStepOnceTheChildIsStuckAndHidesForAPopup) {
    const std::string hand = "Canvas/IdleHint/AnimationHolder/Hand";
    ProgramRun first = Play("wait 0.5\n");
    ASSERT_EQ(first.status, 0) << first.output;
    ProgramRun run = Play(
        "wait " + std::to_string(GetParam().playFrom + 7) + "\nexpect-inactive " + hand +
        "\nwait 2\nexpect-active " + hand +
        "\nback\nwait 1\nexpect-active Canvas/PopUps/PopUpDialog\nexpect-inactive " + hand + "\n");
    EXPECT_EQ(run.status, 0) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Scenes, IdleHints,
                         ::testing::Values(Scene{"04_DressUp", 0}, Scene{"05_SpellSelection", 0},
                                           Scene{"06_PotionMaking", 0}, Scene{"07_HiddenObject", 1},
                                           Scene{"08_Gardening", 0}, Scene{"09_Unblock", 0},
                                           Scene{"10_MemoryGame", 4}),
                         [](const auto& info) { return std::string(info.param.name).substr(3); });

} // namespace
