/*
 * Checks how a scene fills frames of different shapes and how the last drawn frame reaches a
 * picture file. The tests draw plain white and grey sheets, so the expected colour of a pixel
 * follows from its position alone. Saving is tried in-process, before and after a frame exists,
 * and then through the program's command line, where the exit status and the file on disk are the
 * result. Files go to a temporary folder that lasts as long as its guard object.
 */
#include "platform/render/Screenshot.h"
#include "platform/render/Offscreen.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A white picture over the whole reference canvas.
const char* canvasScene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Sheet
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        components: [{type: Image, picture: White}]
)";

// A folder for the pictures of one test, removed after it.
class Scratch {
public:
    Scratch() { fs::create_directories(folder); }
    ~Scratch() { fs::remove_all(folder); }
    // This joins names without creating anything, so a path below a name that was never made has
    // no folder to be written in.
    fs::path operator()(const std::string& name) const { return folder / name; }

private:
    // The process id keeps test programs running side by side apart. Within one process the name
    // is the same each time, so two of these must not be alive together: the first to go would
    // remove the other's files.
    fs::path folder = fs::temp_directory_path() / ("moonbrew-shots-" + std::to_string(getpid()));
};

// A white picture of the reference size in the middle of the canvas, and a grey one stretched
// over all of it.
const char* middleScene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Stretched
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        components: [{type: Image, picture: White, color: "#808080FF"}]
      - name: Middle
        rect: {size: [1920, 1080]}
        components: [{type: Image, picture: White}]
)";

// The canvas grows to the screen's shape: the reference area sits in the middle, scaled to
// fit, and what is stretched over the canvas reaches every edge.
TEST(Screenshot, ReferenceCanvasIsScaledAndGrownToTheScreen) {
    struct Case {
        int width;
        int height;
        PixelRect shown;
    };
    // The scale is the smaller of width/1920 and height/1080, and the rest is split evenly. For
    // 320x240 that is 1/6, giving 320x180 with (240 - 180) / 2 = 30 rows above. For 480x180 it is
    // again 1/6, leaving (480 - 320) / 2 = 80 columns on the left.
    const Case cases[] = {
        {320, 180, {0, 0, 320, 180}},
        {320, 240, {0, 30, 320, 180}},
        {480, 180, {80, 0, 320, 180}},
    };
    for (const Case& c : cases) {
        Offscreen screen(c.width, c.height);
        screen.engine.WriteFile("resources/White.svg", pictures::white);
        SurfacePtr frame = screen.Show("Sheet", middleScene);
        ASSERT_TRUE(frame);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                bool inside = x >= c.shown.x && x < c.shown.x + c.shown.width && y >= c.shown.y &&
                              y < c.shown.y + c.shown.height;
                // The middle sheet comes later among the children and covers the grey one, so grey
                // shows just where the canvas has grown. The comparison is exact, which also
                // requires a hard edge between the two.
                ASSERT_EQ(Offscreen::Pixel(*frame, x, y), inside ? 0xffffffffu : 0xff808080u)
                    << c.width << "x" << c.height << " at " << x << "," << y;
            }
    }
}

TEST(Screenshot, WritesTheLastFrameOrSaysWhyNot) {
    Scratch scratch;
    // This engine has no backend attached by the test, so there is no frame to save. The save
    // function takes no engine, which is why the log of this one is checked before the next is
    // made.
    TestEngine bare;
    EXPECT_FALSE(SaveScreenshot(scratch("none.png").string()));
    EXPECT_TRUE(bare.Logged("error: Cannot save the screenshot"));
    EXPECT_TRUE(bare.Logged("no frame has been drawn"));

    Offscreen screen(64, 36);
    screen.engine.WriteFile("resources/White.svg", pictures::white);
    screen.engine.LoadScene("Sheet", canvasScene);
    fs::path file = scratch("shot.png");
    // Loading a scene draws nothing. Until the engine has stepped, saving is refused even though a
    // renderer is attached.
    EXPECT_FALSE(SaveScreenshot(file.string())) << "nothing drawn yet";

    SurfacePtr frame = screen.Frame();
    ASSERT_TRUE(SaveScreenshot(file.string()));
    SurfacePtr saved(IMG_Load(file.c_str()));
    ASSERT_TRUE(saved);
    // The loaded picture may have another pixel layout, while Pixel reads 32-bit values, so both
    // sides are brought to ARGB8888 before comparing.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(pixels->w, 64);
    ASSERT_EQ(pixels->h, 36);
    EXPECT_EQ(Offscreen::Pixel(*pixels, 32, 18), Offscreen::Pixel(*frame, 32, 18));

    // Neither folder on this path exists, so a frame is there but the file cannot be written. The
    // log must name the path.
    std::string unwritable = (scratch("missing") / "folder" / "shot.png").string();
    EXPECT_FALSE(SaveScreenshot(unwritable));
    EXPECT_TRUE(screen.engine.Logged("error: Cannot save the screenshot " + unwritable));
}

// The program's own option, headless: no display is needed.
TEST(Screenshot, CommandLineWritesThePictureAtExit) {
    struct Case {
        const char* frames;
        int status;
        bool written;
    };
    // Three frames leave something to save and the program exits with 0. With zero frames it must
    // exit with 1 and leave no file.
    const Case cases[] = {{"3", 0, true}, {"0", 1, false}};
    Scratch scratch;
    TestEngine content;
    content.WriteFile("resources/White.svg", pictures::white);
    content.WriteFile("scenes/Sheet.yaml", canvasScene);
    for (const Case& c : cases) {
        fs::path file = scratch(std::string("cli-") + c.frames + ".png");
        fs::path errors = scratch("cli-errors.txt");
        // Removing the file first makes its existence afterwards proof of this run. An absent file
        // is no error here.
        fs::remove(file);
        // The preferences go to the scratch folder too, so the run keeps to its own, and the shell
        // sends error output to a file that is read back below.
        std::string command = std::string(MOONBREW_BINARY) + " --headless --scene Sheet --frames " +
                              c.frames + " --content " + content->content.Directory() +
                              " --prefs " + scratch("prefs.sqlite3").string() + " --screenshot " +
                              file.string() + " 2>" + errors.string();
        int status = std::system(command.c_str());
        // std::system returns a wait status, not the exit code, so the macros must confirm a
        // normal exit before the code is taken from it.
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << command;
        EXPECT_EQ(fs::exists(file), c.written) << command;
        if (!c.written) {
            std::stringstream text;
            text << std::ifstream(errors).rdbuf();
            EXPECT_NE(text.str().find("no frame has been drawn"), std::string::npos) << text.str();
            continue;
        }
        SurfacePtr saved(IMG_Load(file.c_str()));
        ASSERT_TRUE(saved);
        // The command gives no size, so these are the dimensions the program uses by default when
        // headless.
        EXPECT_EQ(saved->w, 1280);
        EXPECT_EQ(saved->h, 720);
    }
}

} // namespace
