#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(CreditsScene, ReachedFromTheHomeScreenAndBack) {
    fs::path folder =
        fs::temp_directory_path() / ("moonbrew-credits-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    std::ofstream(folder / "play.script")
        << "wait 6\n"
           "expect-scene 02_HomeScreen\n"
           "tap Canvas/MainMenu/AnimationHolder/ButtonsHolder/InfoButton\n"
           "wait 4\n"
           "expect-scene Credits\n"
           "expect-active Canvas/Panel/Body\n"
           "tap Canvas/UIButtonsHolder/ButtonBack\n"
           "wait 4\n"
           "expect-scene 02_HomeScreen\n";
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--headless", "--log-level", "error", "--prefs",
                                                  (folder / "prefs.sqlite3").string(), "--script",
                                                  (folder / "play.script").string()});
    fs::remove_all(folder);
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
