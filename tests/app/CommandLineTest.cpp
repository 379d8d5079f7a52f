// The game's command line: what it refuses, with the message and status a script can rely on,
// and the synopsis that the README shows.
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The indented block under the README's heading for the program, without its indent.
std::string ReadmeSynopsis() {
    // A README that cannot be opened ends the loop at once and gives an empty string.
    std::ifstream readme(std::string(MOONBREW_TEST_DIR) + "/../README.md");
    std::string line, block;
    bool under = false;
    // Text between the heading and the block is skipped, because the loop stops at an unindented
    // line only once the block has something in it. A blank line inside the block therefore ends
    // it, which matches the cut that the test makes in the help text.
    while (std::getline(readme, line)) {
        if (line == "## The program")
            under = true;
        else if (under && line.rfind("    ", 0) == 0)
            block += line.substr(4) + "\n";
        else if (under && !block.empty())
            break;
    }
    return block;
}

TEST(CommandLine, TheReadmeShowsTheSynopsisThatHelpPrints) {
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--help"});
    ASSERT_EQ(run.status, 0) << run.output;
    // Keeps the first newline of the blank line, since each line of the README block ends in one:
    // for "usage: a\n\nmore" the find gives 8 and the result is the 9 characters "usage: a\n".
    std::string synopsis = run.output.substr(0, run.output.find("\n\n") + 1);
    EXPECT_EQ(ReadmeSynopsis(), synopsis)
        << "README.md's synopsis is not what `moonbrew --help` prints: scripts/readme-synopsis "
           "writes it again";
    EXPECT_EQ(RunProgram(MOONBREW_BINARY, {"-h"}).output, run.output);
}

// A value has to be an argument of its own, so --frames=3 is refused as an unknown option. A value
// that is absent and one that is malformed or out of range get the same message, as the --frames
// and --window cases show.
TEST(CommandLine, ABadCommandLineStopsWithItsMessageAndTheUsage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--loud"}, "unknown option --loud"},
        {{"--frames=3"}, "unknown option --frames=3"},
        {{"--frames"}, "--frames needs a whole number"},
        {{"--frames", "-1"}, "--frames needs a whole number"},
        {{"--seconds", "nan"}, "--seconds needs a number"},
        {{"--seconds", "-0.5"}, "--seconds needs a number"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--scene"}, "--scene needs a name"},
        {{"--window", "1280"}, "--window needs a size such as 1280x720"},
        {{"--window", "0x720"}, "--window needs a size such as 1280x720"},
        {{"--window", "16385x720"}, "--window needs a size such as 1280x720"},
        {{"--renderer", "GPU"}, "--renderer needs gpu or software"},
        {{"--log-level", "loud"}, "--log-level needs debug, info, warning, error or off"},
        {{"--ads", "sometimes"}, "--ads needs ready, none, fail, skip or slow"},
        {{"--soak", "many"}, "--soak needs a whole number"},
        {{"--autoplay-fail", "4"}, "--autoplay-fail needs a mini-game from 0 to 3"},
        {{"--script", "play.txt", "--seconds", "1"},
         "--script does not go with --frames or --seconds"},
        {{"--autoplay-fail", "1", "--frames", "5"},
         "--autoplay does not go with --frames or --seconds"},
        {{"--soak", "5", "--autoplay"}, "--script, --soak and --autoplay do not go together"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ProgramRun run = RunProgram(MOONBREW_BINARY, c.arguments);
        EXPECT_EQ(run.status, 2);
        // Searching backwards from position 0 can match only at the very start, so 0 means that
        // the output begins with the message and the usage line follows directly. Any text before
        // them gives npos; what comes after the usage's first words is left open.
        EXPECT_EQ(run.output.rfind("moonbrew: " + std::string(c.message) + "\nusage: moonbrew ", 0),
                  0u)
            << run.output;
    }
}

} // namespace
