/*
 * Plays scripts on the real game binary, headless, and judges each run by its exit status and by
 * the text it printed. The fixture writes the scene into the content folder of a TestEngine, Play
 * adds the script beside it and builds the command line, and RunProgram hands back status and
 * output. Tests that need other arguments, such as the example from the notes or a script path
 * that cannot be read, call RunProgram themselves. In these cases 0 is a pass, 2 a script or
 * command line that is refused or cannot be carried out, and 3 an expectation that did not hold.
 */
#include "platform/script/ScriptFixture.h"
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The game itself playing a script on the fixture scene, headless.
class ScriptProgram : public ::testing::Test {
protected:
    // The file's name, less its extension, is what Play passes to --scene.
    ScriptProgram() : folder(engine->content.Directory()) {
        engine.WriteFile("scenes/Fixture.yaml", scriptFixtureScene);
    }

    // Writes the script as play.txt, the name the expected messages begin with, and puts the extra
    // arguments before --script. The preferences go to a file in the same folder, which keeps the
    // run off the default store.
    ProgramRun Play(const std::string& script, std::vector<std::string> extra = {}) {
        engine.WriteFile("play.txt", script);
        std::vector<std::string> arguments{"--headless",        "--content", folder,
                                           "--scene",           "Fixture",   "--prefs",
                                           folder + "/prefs.db"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.insert(arguments.end(), {"--script", folder + "/play.txt"});
        return RunProgram(MOONBREW_BINARY, arguments);
    }

    // Must stay above folder: members are built in the order they are declared, and the
    // constructor reads folder from engine.
    TestEngine engine;
    std::string folder;
};

// The example in the notes on scripts is a script that passes on the game as it is; its
// screenshot lines are left out, to write no file.
TEST(ScriptNotes, TheExamplePlaysOnTheGame) {
    std::ifstream notes(std::string(MOONBREW_TEST_DIR) + "/../docs/scripts.md");
    std::string line, example;
    bool started = false;
    // Takes the first block of lines indented by four spaces. A blank line inside it has no
    // indent, so it ends the block too.
    while (std::getline(notes, line)) {
        bool indented = line.starts_with("    ");
        if (started && !indented) break;
        started |= indented;
        if (indented && !line.starts_with("    screenshot ")) example += line.substr(4) + "\n";
    }
    // Stops here when the notes cannot be opened or hold no indented block, as an empty script
    // would prove nothing about the example.
    ASSERT_FALSE(example.empty());
    TestEngine scratch;
    scratch.WriteFile("example.txt", example);
    std::string folder = scratch->content.Directory();
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--headless", "--prefs", folder + "/prefs.db",
                                                  "--script", folder + "/example.txt"});
    EXPECT_EQ(run.status, 0) << example << run.output;
}

// Open lies 860 left of and 440 above the middle of 1920 x 1080, so its corner is at 960 - 860 =
// 100 and 540 - 440 = 100. Close spans 1500 to 1700 by 800 to 900, which makes 1600,850 its
// middle.
TEST_F(ScriptProgram, APassingScriptEndsTheGameWithStatusZero) {
    ProgramRun run = Play("# open and close the popup\n"
                          "expect-scene Fixture\n"
                          "tap Canvas/Open\n"
                          "expect-active Canvas/Popup/Close\n"
                          "tap 1600,850\n"
                          "wait 0.5\n"
                          "expect-inactive Canvas/Popup\n"
                          "back\n"
                          "dump-tree\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Canvas/Popup (inactive)"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Canvas/Open [Image, Button] rect=(100,100 200x100)"),
              std::string::npos)
        << run.output;
}

// Each script begins with dump-tree, to show whether anything ran: a bad line stops the script
// before it starts, a failure where it is.
TEST_F(ScriptProgram, EachFailureHasItsStatusAndNamesTheLine) {
    // A path that names no object also gives status 2, but it is looked up when its line is
    // played, so the dump before it has been printed.
    struct Case {
        const char* script;
        int status;
        const char* message;
        bool ran;
    } cases[] = {
        {"dump-tree\nwait 1\njump\n", 2, "play.txt:3: unknown command jump", false},
        {"dump-tree\ntap 1,x\n", 2, "play.txt:2: tap: bad target 1,x", false},
        {"dump-tree\ndrag Canvas/Open to\n", 2, "play.txt:2: drag: needs FROM to TO", false},
        {"dump-tree\ntap Canvas/Nowhere\n", 2, "play.txt:2: no object Canvas/Nowhere", true},
        {"dump-tree\nexpect-scene Home\n", 3,
         "play.txt:2: expected scene Home, found scene Fixture", true},
        {"dump-tree\ntap Canvas/Open\nexpect-inactive Canvas/Popup\n", 3,
         "play.txt:3: expected Canvas/Popup inactive, found it active", true},
    };
    for (const Case& c : cases) {
        ProgramRun run = Play(c.script);
        EXPECT_EQ(run.status, c.status) << c.script << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.script << run.output;
        // The bracket opens the component list in a dump line, so this text shows that dump-tree
        // ran.
        EXPECT_EQ(run.output.find("Canvas/Popup/Close [") != std::string::npos, c.ran)
            << c.script << run.output;
    }
}

TEST_F(ScriptProgram, ScreenshotsOfHeadlessRunsAreDrawnOffscreen) {
    struct Case {
        const char* script;
        int status;
        bool written;
    } cases[] = {
        {"wait 0.1\nscreenshot SHOT\n", 0, true},
        // Before the first frame there is nothing to show.
        {"screenshot SHOT\nwait 0.1\n", 1, false},
    };
    for (const Case& c : cases) {
        std::string shot = folder + "/shot.png";
        // The cases share one folder: a picture left by the first would make the second look
        // written.
        std::filesystem::remove(shot);
        std::string script = c.script;
        script.replace(script.find("SHOT"), 4, shot);
        ProgramRun run = Play(script);
        EXPECT_EQ(run.status, c.status) << c.script << run.output;
        std::ifstream png(shot, std::ios::binary);
        std::string signature(4, '\0');
        // A missing or shorter file leaves the stream failed, which counts as not written whatever
        // the signature holds.
        png.read(signature.data(), 4);
        EXPECT_EQ(png && signature == "\x89PNG", c.written) << c.script << run.output;
    }
}

// The folder case relies on the constructor, which made scenes by writing the fixture scene into
// it.
TEST_F(ScriptProgram, AScriptThatCannotBeReadIsABadScript) {
    struct Case {
        std::string script;
        const char* why;
    } cases[] = {
        {folder + "/none.txt", "none.txt: cannot be read: no such file"},
        {folder + "/scenes", "scenes: cannot be read: a folder, not a file"},
    };
    for (const Case& c : cases) {
        ProgramRun run = RunProgram(MOONBREW_BINARY, {"--headless", "--content", folder, "--scene",
                                                      "Fixture", "--script", c.script});
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
    }
}

TEST_F(ScriptProgram, AScriptDecidesTheEndAlone) {
    ProgramRun run = Play("wait 1\n", {"--frames", "10"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--script does not go with --frames"), std::string::npos)
        << run.output;
}

} // namespace
