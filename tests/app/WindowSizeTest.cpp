// A headless run is the run a window of that size would have: laid out for the --window size,
// and meeting the same frames whatever the size and whether its frames are drawn.
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class WindowSize : public testing::Test {
protected:
    WindowSize()
        : folder(fs::temp_directory_path() /
                 ("moonbrew-sizes-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder);
    }
    ~WindowSize() override { fs::remove_all(folder); }

    // A headless run with a store of its own, new each time; a screenshot file when `drawn`.
    std::vector<std::string> Arguments(std::vector<std::string> arguments, const std::string& size,
                                       bool drawn) {
        std::string name = std::to_string(++runs);
        arguments.insert(arguments.end(), {"--headless", "--window", size, "--prefs",
                                           (folder / (name + ".sqlite3")).string()});
        if (drawn)
            arguments.insert(arguments.end(),
                             {"--screenshot", (folder / (name + ".png")).string()});
        return arguments;
    }
    ProgramRun Run(std::vector<std::string> arguments, const std::string& size, bool drawn) {
        return RunProgram(MOONBREW_BINARY, Arguments(std::move(arguments), size, drawn));
    }

    fs::path folder;
    int runs = 0;
};

TEST_F(WindowSize, AHeadlessRunLaysOutForTheWindowWhetherItDrawsOrNot) {
    struct Case {
        const char* size;
        const char* canvas;
    } cases[] = {
        {"1920x1080", "rect=(0,0 1920x1080)"},
        {"1024x768", "rect=(0,0 1920x1440)"},
        {"2340x1080", "rect=(0,0 2340x1080)"},
    };
    for (const Case& c : cases)
        for (bool drawn : {false, true}) {
            SCOPED_TRACE(std::string(c.size) + (drawn ? ", drawn" : ", not drawn"));
            ProgramRun run =
                Run({"--frames", "2", "--scene", "02_HomeScreen", "--dump-tree"}, c.size, drawn);
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("\nCanvas [Canvas, CanvasScaler, GraphicRaycaster, "
                                      "MenuManager] " +
                                      std::string(c.canvas)),
                      std::string::npos)
                << run.output;
        }
}

// A play through the first mini-games, recorded, replayed at two sizes with and without
// screenshots: the same taps and drags meet the same game, so every replay ends in the same tree
// after the same log.
TEST_F(WindowSize, AReplayMeetsTheSameFramesAtAnySizeDrawnOrNot) {
    std::string recorded = (folder / "recorded.txt").string();
    ProgramRun played =
        Run({"--seed", "3", "--autoplay", "--record", recorded}, "1920x1080", false);
    ASSERT_EQ(played.status, 0) << played.output;
    // The play's first eighty steps (through the garden), and the same with a screenshot every so
    // often.
    std::ifstream in(recorded);
    std::ostringstream plain, shots;
    int steps = 0;
    for (std::string line; steps < 80 && std::getline(in, line);) {
        if (line.starts_with("#")) continue;
        if (++steps % 20 == 0)
            shots << "screenshot " << (folder / (std::to_string(steps) + ".png")).string() << "\n";
        plain << line << "\n";
        shots << line << "\n";
    }
    const std::string scripts[] = {(folder / "plain.txt").string(),
                                   (folder / "shots.txt").string()};
    std::ofstream(scripts[0]) << plain.str();
    std::ofstream(scripts[1]) << shots.str();

    // Side by side, each with a store of its own.
    struct Replay {
        std::string what;
        std::vector<std::string> arguments;
        ProgramRun run;
    };
    std::vector<Replay> replays;
    for (const char* size : {"1280x720", "640x360"})
        for (const std::string& script : scripts)
            replays.push_back(
                {std::string(size) + (script == scripts[0] ? "" : ", screenshots"),
                 Arguments({"--seed", "3", "--script", script, "--dump-tree"}, size, false),
                 {}});
    std::vector<std::thread> threads;
    for (Replay& replay : replays)
        threads.emplace_back(
            [&replay] { replay.run = RunProgram(MOONBREW_BINARY, replay.arguments); });
    for (std::thread& thread : threads)
        thread.join();
    const std::string& first = replays.front().run.output;
    for (const Replay& replay : replays) {
        SCOPED_TRACE(replay.what);
        EXPECT_EQ(replay.run.status, 0) << replay.run.output;
        EXPECT_EQ(replay.run.output, first);
    }
    EXPECT_NE(first.find("\nCanvas "), std::string::npos) << first;
}

} // namespace
