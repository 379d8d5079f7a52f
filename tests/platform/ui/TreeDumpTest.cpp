/*
 * Runs the program itself on a scene written to a test engine's content folder and compares the
 * tree it prints. The engine here supplies the files and their folder; the separate process loads
 * the scene, runs one headless frame and dumps the objects with their components, rectangles and
 * widget state.
 */
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TreeDump, ShowsRectanglesInCanvasUnitsAndWidgetState) {
    TestEngine engine;
    engine.WriteFile("resources/Pictures/Play.svg", "<svg width=\"64\" height=\"64\"/>");
    engine.WriteFile("scenes/Dump.yaml", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Play
        rect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], size: [160, 160], pos: [-40, -40]}
        components:
          - {type: Image, picture: Pictures/Play, color: "#FF8000FF", fillAmount: 0.25}
          - {type: Button, interactable: false}
        children:
          - name: Label
            rect: {anchorMin: [0, 0], anchorMax: [1, 0.5], size: [0, 0]}
            components: [{type: Text, text: Go}]
)");
    const std::string folder = engine->content.Directory();
    // Preferences go into the same folder, which keeps the run away from any others.
    ProgramRun run = RunProgram(
        MOONBREW_BINARY, {"--headless", "--frames", "1", "--dump-tree", "--log-level", "off",
                          "--scene", "Dump", "--content", folder, "--prefs", folder + "/prefs.db"});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string& output = run.output;
    EXPECT_NE(output.find("Canvas [Canvas, CanvasScaler] rect=(0,0 1920x1080)\n"),
              std::string::npos)
        << output;
    // Rectangles are printed as the lower-left corner and the size: 1920 - 40 - 160 = 1720 and
    // 1080 - 40 - 160 = 880.
    EXPECT_NE(output.find("Canvas/Play [Image, Button] rect=(1720,880 160x160) "
                          "picture=Pictures/Play color=#FF8000FF fill=0.25 interactable=false\n"),
              std::string::npos)
        << output;
    // The label's anchors span the lower half of its parent, so 160 x 80 from the same corner. The
    // scene gives it no colour, so the default is printed.
    EXPECT_NE(output.find("Canvas/Play/Label [Text] rect=(1720,880 160x80) text=\"Go\" "
                          "color=#000000FF\n"),
              std::string::npos)
        << output;
}

} // namespace
