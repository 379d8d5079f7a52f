/*
 * Runs the built program twice as a separate process, first from a written script while recording,
 * then from that recording, and compares the printed object trees as text. The recording passes
 * between the runs through a temporary folder.
 */
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, without any line-end conversion.
std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A play recorded on the way from the home screen to the dress-up, with a swipe through the
// carousel and the back key's question, replays with its seed to the very same objects.
TEST(RecordedPlay, ReplaysToTheSameTree) {
    // The random number keeps test runs going on at the same time out of each other's folder.
    fs::path folder =
        fs::temp_directory_path() / ("moonbrew-record-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    std::string recording = (folder / "recorded.txt").string();
    ProgramRun played =
        PlayScript("wait 6\n"
                   "tap Canvas/MainMenu/AnimationHolder/ButtonsHolder/PlayButton\n"
                   "wait 4\n"
                   "drag 1500,540 to 700,560 0.4\n"
                   "wait 2\n"
                   "back\n"
                   "wait 1\n"
                   "back\n"
                   "wait 1\n"
                   "tap 960,450\n"
                   "wait 9\n",
                   {"--seed", "7", "--record", recording, "--dump-tree", "--log-level", "off"});
    // Stops here on failure, since there would be no usable recording to replay.
    ASSERT_EQ(played.status, 0) << played.output;
    std::string script = Contents(recording);
    EXPECT_TRUE(script.starts_with("# Recorded play, seed 7.")) << script;
    EXPECT_NE(script.find("\nback\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\ndrag 1500,540 to 700,560 0.4\n"), std::string::npos) << script;

    // The replay gets a preferences file of its own in the new folder, so nothing saved by the
    // first run can steer it.
    ProgramRun replayed = RunProgram(
        MOONBREW_BINARY, {"--headless", "--prefs", (folder / "replay.sqlite3").string(), "--seed",
                          "7", "--script", recording, "--dump-tree", "--log-level", "off"});
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    // Two empty outputs would also be equal, so this makes sure a tree was really printed.
    EXPECT_NE(played.output.find("Canvas"), std::string::npos) << played.output;
    EXPECT_EQ(replayed.output, played.output) << script;
    fs::remove_all(folder);
}

} // namespace
