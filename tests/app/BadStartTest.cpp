// Command lines and data folders the game cannot use: one clear message and a status, or a
// warning and play without saving; never a run that ends as if all went well.
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets its own engine's content folder, with a plain file called file and an empty
// folder called empty put in it, and the bad paths are built from these.
class BadStart : public testing::Test {
protected:
    BadStart() : folder(scratch->content.Directory()) {
        std::ofstream(folder + "/file") << "not a folder";
        fs::create_directory(folder + "/empty");
    }
    // Must stay above folder: members are initialised in the order they are declared, and folder
    // is read from scratch.
    TestEngine scratch;
    std::string folder;
};

TEST_F(BadStart, AnUnusablePrefsPathGivenStopsTheGameWithAMessage) {
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {"/proc/moonbrew-prefs.sqlite3", "its folder takes no new file"},
        {folder + "/empty", "it is a folder"},
        {folder + "/file/prefs.sqlite3", "its folder cannot be made"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ProgramRun run =
            RunProgram(MOONBREW_BINARY, {"--headless", "--frames", "2", "--prefs", c.path});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find("moonbrew: --prefs " + c.path + " cannot be used: " + c.why),
                  std::string::npos)
            << run.output;
    }
}

// XDG_DATA_HOME names a plain file, so the game's own folder cannot be made under it. No --prefs
// is given here, and the run goes on to end with 0, where a bad --prefs ends with 2.
TEST_F(BadStart, AnUnusableDataFolderPlaysWithoutSavingAndSaysSoOnce) {
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--headless", "--seconds", "12"},
                                {"XDG_DATA_HOME=" + folder + "/file"});
    EXPECT_EQ(run.status, 0) << run.output;
    std::string warning = "[warning] Prefs: " + folder +
                          "/file/org.moonbrew.game/prefs.sqlite3 cannot be used (its folder cannot "
                          "be made";
    size_t first = run.output.find(warning);
    EXPECT_NE(first, std::string::npos) << run.output;
    // Starting one past the first hit makes a repeated warning fail the test. If the first search
    // found nothing, npos + 1 wraps to 0 and this one scans the whole output.
    EXPECT_EQ(run.output.find(warning, first + 1), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

TEST_F(BadStart, AContentFolderThatIsNoneIsNamedInTheMessage) {
    struct Case {
        std::string content;
        const char* why;
    } cases[] = {
        {folder + "/missing", "no such folder"},
        {folder + "/file", "not a folder"},
        {folder + "/empty", "no scenes folder in it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        ProgramRun run = RunProgram(MOONBREW_BINARY, {"--headless", "--frames", "2", "--content",
                                                      c.content, "--prefs", folder + "/prefs"});
        EXPECT_EQ(run.status, 2) << run.output;
        // Equality rather than a search: the message must be the whole output, so any complaint
        // about the store would fail the case too.
        EXPECT_EQ(run.output, "moonbrew: --content " + c.content + ": " + c.why + "\n");
    }
}

} // namespace
