/*
 * Runs the real program headless at several window sizes, lets a script take three screenshots,
 * and compares each with a stored picture of the same screen and size. Every size gets a temporary
 * folder that holds the script, the preferences and the shots, and that goes away with the
 * fixture.
 */
#include "platform/render/Offscreen.h"
#include "support/RunProgram.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Shape {
    int width;
    int height;
};

// The start-up scene, the splash while its logo turns in, and the home screen, drawn by the
// software renderer in the shapes of phones and tablets; compared at a sixth of their size.
class ScreenShapes : public ::testing::TestWithParam<Shape> {
protected:
    // Runs after a failed assertion too, so no folder is left behind.
    ~ScreenShapes() override { fs::remove_all(folder); }
    // Process id and size together keep tests that run side by side in separate folders.
    fs::path folder = fs::temp_directory_path() /
                      ("moonbrew-shapes-" + std::to_string(getpid()) + "-" +
                       std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
};

TEST_P(ScreenShapes, StartSplashAndHomeFillTheScreenCleanly) {
    fs::create_directories(folder);
    const char* shots[] = {"startup", "splash", "home"};
    // The stream is a temporary that closes at the end of this statement, so the script is
    // complete on disk before the program reads it. The waits add up: the shots come about 1, 3.6
    // and 7.6 seconds in.
    std::ofstream(folder / "tour.txt")
        << "wait 1\nscreenshot " << (folder / "startup.png").string() << "\nwait 2.6\nscreenshot "
        << (folder / "splash.png").string() << "\nwait 4\n"
        << "expect-scene 02_HomeScreen\nscreenshot " << (folder / "home.png").string() << "\n";
    std::string size = std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
    // Preferences go to the new folder, so nothing stored by an earlier run changes what is drawn.
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--headless", "--window", size, "--log-level",
                                                  "error", "--prefs", (folder / "prefs").string(),
                                                  "--script", (folder / "tour.txt").string()});
    ASSERT_EQ(run.status, 0) << run.output;
    for (const char* shot : shots) {
        platform::SurfacePtr loaded(IMG_Load((folder / (std::string(shot) + ".png")).c_str()));
        ASSERT_TRUE(loaded) << shot;
        ASSERT_EQ(loaded->w, GetParam().width);
        ASSERT_EQ(loaded->h, GetParam().height);
        // The linear stretch needs 32-bit surfaces of one format on both sides, whatever format
        // the PNG loaded as.
        platform::SurfacePtr frame(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // Whole-number division: 1920x1080 becomes 320x180, and 2048x1536 becomes 341x256.
        platform::SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, frame->w / 6, frame->h / 6, 32,
                                                                  SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(SDL_SoftStretchLinear(frame.get(), nullptr, small.get(), nullptr), 0)
            << SDL_GetError();
        ExpectLooksLike(*small, std::string("screens/") + shot + "-" + size, 32, 0.003);
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, ScreenShapes,
                         ::testing::Values(Shape{1920, 1080}, Shape{2340, 1080}, Shape{2048, 1536},
                                           Shape{1080, 2340}, Shape{2560, 1440}),
                         [](const auto& info) {
                             // Ends the test's name with its size, such as 1920x1080, the same
                             // form that the reference pictures use.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
