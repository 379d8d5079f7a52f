/*
 * Runs the built program's soak mode as a separate process and judges it by its exit status and
 * its closing line. One test expects the game's own scenes to last through all events, the other
 * expects a scene without a way out to be reported.
 */
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ProgramRun Soak(const std::vector<std::string>& options) {
    // Kept until the run is over, because its folder holds the preferences file the program uses.
    TestEngine scratch;
    std::vector<std::string> arguments{"--headless", "--log-level", "error", "--prefs",
                                       scratch->content.Directory() + "/prefs.sqlite3"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return RunProgram(MOONBREW_BINARY, arguments);
}

// A short soak of every scene a child meets: the full one is scripts/soak.
TEST(Soak, EveryScenesLivesThroughRandomTapsDragsAndBackPresses) {
    ProgramRun run = Soak({"--soak", "4000", "--seed", "11"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("soak: 4000 events in 13 scenes"), std::string::npos) << run.output;
}

TEST(Soak, FailsOnASceneTheBackKeyCannotLeave) {
    TestEngine content;
    // The wall fills the screen and nothing in the scene reacts to a tap or the back key.
    content.WriteFile("scenes/Dead End.yaml", R"(version: 1
objects:
  - name: Canvas
    rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
    components:
      - type: Canvas
      - type: CanvasScaler
      - type: GraphicRaycaster
    children:
      - name: Wall
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        components:
          - type: Image
)");
    std::string folder = content->content.Directory();
    ProgramRun run = Soak({"--content", folder, "--scene", "Dead End", "--soak", "1000"});
    // Of the 1000 events asked for, the run gives up after 200 without leaving the scene, with
    // status 3.
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("soak: stuck in Dead End: after 200 events there, the back key "
                              "changes nothing (event 200, scene Dead End)"),
              std::string::npos)
        << run.output;
}

} // namespace
