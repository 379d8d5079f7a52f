/*
 * Runs the content checker as a separate program on folders in the temp directory and compares its
 * printed faults and exit status with what each folder should give. The folders are either written
 * file by file or copied from the game's content and then damaged in one place. Each test builds
 * its folder, runs the checker, deletes the folder and only then looks at the result, which works
 * because the run keeps the output as text. A failed expectation therefore leaves no folder
 * behind.
 */
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

// Missing parent folders are made first, since opening a file for writing does not create them.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the checker starts.
    std::ofstream(file) << text;
}

TEST(ContentChecker, ListsEveryFaultWithFileAndLine) {
    // The random number keeps two runs at the same time out of each other's folder.
    fs::path content =
        fs::temp_directory_path() / ("moonbrew-check-" + std::to_string(std::random_device{}()));
    auto write = [&](const std::string& relative, const std::string& text) {
        Write(content / relative, text);
    };
    write("scenes/Good.yaml", "version: 1\nobjects:\n  - name: Canvas\n");
    write("scenes/BadType.yaml",
          "version: 1\nobjects:\n  - name: A\n    components:\n      - type: Teapot\n");
    write("resources/Templates/BadKey.yaml", "version: 1\ntemplate:\n  name: T\n  colour: red\n");
    write("resources/Broken.yaml", "version: 1\nasset: [\n");
    // Six files are written but five are expected in the count, as this one is not YAML.
    write("resources/README.md", "notes for designers\n");
    write("scenes/Misspelt.yaml", "version: 1\nobjects:\n  - name: A\n    components:\n      - "
                                  "{type: Image, picture: Pictures/Nope}\n");
    ProgramRun run = RunProgram(MOONBREW_CHECKER, {"--content", content.string()});
    fs::remove_all(content);
    EXPECT_EQ(run.status, 1) << run.output;
    // The folder is called moonbrew-check- and a number, yet the fault starts with "content/": the
    // checker prints paths under that fixed name, whatever --content points at.
    EXPECT_NE(run.output.find("content/scenes/BadType.yaml:5: unknown component type 'Teapot'"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("content/resources/Templates/BadKey.yaml:4: unknown key 'colour'"),
              std::string::npos)
        << run.output;
    // Only the file is matched here, with neither a line number nor the wording of the fault.
    EXPECT_NE(run.output.find("content/resources/Broken.yaml:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("content/scenes/Misspelt.yaml:5:"), std::string::npos)
        << "a picture that is not there loads as nothing, logged: " << run.output;
    EXPECT_NE(run.output.find("content/scenes: no scene '00_Startup', which the game starts in"),
              std::string::npos)
        << "and each scene the game's code loads by name: " << run.output;
    // The total also covers faults that are not matched one by one above, so a new rule that
    // strikes these files, or another scene that the game's code loads by name, changes the 8.
    EXPECT_NE(run.output.find("5 files checked, 8 faults"), std::string::npos) << run.output;
}

// Copies of the game's content, each damaged in one way that the game would trip over.
TEST(ContentChecker, FindsEachDamageToTheGameContent) {
    // An empty `from` selects the move, and then `to` is not used. Otherwise the first occurrence
    // of `from` is replaced, so it must be text whose first match in the file is the place meant.
    struct Case {
        const char* what;
        const char* file; // below content/
        const char* from; // replaced by `to`; the whole file is moved away when empty
        const char* to;
        const char* found; // in the checker's output
    };
    const Case cases[] = {
        {"the start scene renamed", "scenes/00_Startup.yaml", "", "",
         "content/scenes: no scene '00_Startup', which the game starts in"},
        {"the home screen renamed", "scenes/02_HomeScreen.yaml", "", "",
         "content/scenes: no scene '02_HomeScreen', loaded by name by LoadingScene, MenuManager, "
         "SplashScene"},
        {"the loading scene renamed", "scenes/LoadingScene.yaml", "", "",
         "content/scenes: no scene 'LoadingScene', loaded by name by AnimEvents"},
        {"a button's scene misspelt", "scenes/02_HomeScreen.yaml", "arg: Credits}", "arg: Credit}",
         "content/scenes/02_HomeScreen.yaml:67: no scene 'Credit' in the scenes folder"},
        {"a button's scene out of the scenes folder", "scenes/02_HomeScreen.yaml", "arg: Credits}",
         "arg: ../resources/Credits}",
         "content/scenes/02_HomeScreen.yaml:67: no scene '../resources/Credits'"},
        {"an animator's default state misspelt", "resources/Animations/Logo/Logo.yaml",
         "defaultState: Still", "defaultState: Stil",
         "content/resources/Animations/Logo/Logo.yaml:4: the default state 'Stil' is none of "
         "the states"},
        {"the sound button hiding itself", "resources/Templates/UI/SoundButton.yaml",
         "soundOnOff: Off", "soundOnOff: .",
         "content/resources/Templates/UI/SoundButton.yaml:10: soundOnOff points at the object "
         "that holds it"},
        {"a rectangle far off any screen", "scenes/01_Splash.yaml", "size: [1400, 560]",
         "size: [1e38, 560]", "content/scenes/01_Splash.yaml:16: a rect's values must lie within"},
        {"two siblings of one name on a reference's path",
         "resources/Templates/UI/SoundButton.yaml", "  children:\n",
         "  children:\n    - {name: Off, rect: {size: [10, 10]}}\n",
         "content/resources/Templates/UI/SoundButton.yaml:10: the path 'Off' passes "
         "'Off', a name that siblings share"},
    };
    // Every case starts from a fresh copy, so the damage of one cannot show up in the output of
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path content = fs::temp_directory_path() /
                           ("moonbrew-damaged-" + std::to_string(std::random_device{}()));
        fs::copy(MOONBREW_CONTENT_DIR, content, fs::copy_options::recursive);
        fs::path file = content / c.file;
        // The first character of an empty string is its terminating zero, so this is false exactly
        // when `from` is empty.
        if (*c.from) {
            std::ifstream in(file);
            std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            size_t at = text.find(c.from);
            // Stops when the content no longer holds the text to damage. Without this the file
            // would stay whole and the case would seem to show a checker that misses the fault.
            ASSERT_NE(at, std::string::npos) << c.from;
            text.replace(at, std::string(c.from).size(), c.to);
            // The whole file has been read into `text` by now, so opening it again for writing,
            // which empties it, loses nothing.
            std::ofstream(file) << text;
        } else {
            // The added ending turns 00_Startup.yaml into 00_Startup.yaml.away, which is no longer
            // a YAML file, so the scene is gone under its name.
            fs::rename(file, file.string() + ".away");
        }
        ProgramRun run = RunProgram(MOONBREW_CHECKER, {"--content", content.string()});
        fs::remove_all(content);
        EXPECT_NE(run.output.find(c.found), std::string::npos) << run.output;
        // The expected text also decides the expected exit status: 0 when it starts with
        // "warning:", otherwise 1.
        bool warning = std::string(c.found).starts_with("warning:");
        EXPECT_EQ(run.status, warning ? 0 : 1) << run.output;
    }
}

// A path through a name that siblings share finds only the first of them: a fault of the file,
// at the second one's line, whether the names are written or come from a template.
TEST(ContentChecker, SiblingsOfOneNameAreAFault) {
    fs::path content =
        fs::temp_directory_path() / ("moonbrew-twins-" + std::to_string(std::random_device{}()));
    auto write = [&](const std::string& relative, const std::string& text) {
        Write(content / relative, text);
    };
    // Present so that the missing start scene is not among the faults of this folder.
    write("scenes/00_Startup.yaml", "version: 1\nobjects:\n  - name: Canvas\n");
    write("resources/Templates/Star.yaml", "version: 1\ntemplate:\n  name: Star\n");
    write("resources/Templates/Pair.yaml", "version: 1\ntemplate:\n  name: Pair\n  children:\n"
                                           "    - name: Left\n    - name: Left\n");
    write("scenes/Twins.yaml", "version: 1\n"
                               "objects:\n"
                               "  - name: Canvas\n"
                               "    children:\n"
                               "      - name: Sky\n"
                               "        children:\n"
                               "          - {template: Templates/Star}\n"
                               "          - {template: Templates/Star, name: Moon}\n"
                               "          - {template: Templates/Star}\n"
                               "      - name: Ground\n"
                               "        children:\n"
                               "          - {name: Moon}\n"
                               "  - name: Canvas\n");
    ProgramRun run = RunProgram(MOONBREW_CHECKER, {"--content", content.string()});
    fs::remove_all(content);
    EXPECT_EQ(run.status, 1) << run.output;
    for (const char* fault : {
             "content/scenes/Twins.yaml:9: a second object named 'Star' under 'Canvas/Sky' (the "
             "first is at line 7)",
             "content/scenes/Twins.yaml:13: a second object named 'Canvas' under the scene (the "
             "first is at line 3)",
             "content/resources/Templates/Pair.yaml:6: a second object named 'Left' under 'Pair'",
         })
        EXPECT_NE(run.output.find(fault), std::string::npos) << fault << "\n" << run.output;
    EXPECT_EQ(run.output.find("named 'Moon'"), std::string::npos)
        << "one name under two parents is no fault: " << run.output;
}

} // namespace
