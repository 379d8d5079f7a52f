/*
 * Draws scenes with a damaged picture, a vanished one or a missing font into a small offscreen
 * frame, and checks both what is seen and what is logged. The pixels of an expected colour are
 * counted in the half of the frame where a widget lies, and the engine's lines must hold a single
 * report although two frames were drawn. A good picture in the same scene shows that the rest is
 * still drawn.
 */
#include "platform/render/Offscreen.h"
#include "support/PngBytes.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace platform;

namespace {

// The picture on the left, a good one on the right, each a quarter of the frame.
const char* scene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: Bad, rect: {size: [480, 480], pos: [-480, 0]}, components: [{type: Image, picture: Pictures/Bad}]}
      - {name: Good, rect: {size: [480, 480], pos: [480, 0]}, components: [{type: Image, picture: Pictures/Good}]}
)";

// Counts exact matches only, so blended edge pixels are left out. The right bound is excluded,
// which lets 0 to 96 and 96 to 192 split the frame without overlap.
int CountOf(const SDL_Surface& frame, Uint32 colour, int left, int right) {
    int count = 0;
    for (int y = 0; y < frame.h; ++y)
        for (int x = left; x < right; ++x)
            count += Offscreen::Pixel(frame, x, y) == colour;
    return count;
}

TEST(BadPictures, ShowAMagentaCheckerAndAreReportedOnceByFile) {
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        bool removeAfterLoading;
    };
    // Both pictures get through loading and fail only when drawn: the first has a readable header
    // around bad data, the second loses its file in between.
    const Case cases[] = {
        {"damaged inside a whole header and end", "Bad.png", PngBytes(4, 4, "junk!"), false},
        {"picture gone after loading", "Bad.svg", pictures::blue, true},
    };
    for (const Case& c : cases) {
        Offscreen screen(192, 108);
        screen.engine.WriteFile(std::string("resources/Pictures/") + c.file, c.bytes);
        screen.engine.WriteFile("resources/Pictures/Good.svg", pictures::blue);
        screen.engine.LoadScene("Bad", scene);
        if (c.removeAfterLoading)
            std::filesystem::remove(std::filesystem::path(screen.engine->content.Directory()) /
                                    "resources/Pictures" / c.file);
        // Draws once before the frame that is examined, so that a failure reported again on every
        // frame would be counted twice.
        screen.Frame();
        SurfacePtr frame = screen.Frame();
        ASSERT_TRUE(frame) << c.name;
        EXPECT_GT(CountOf(*frame, 0xffff00ff, 0, 96), 100) << c.name;
        EXPECT_GT(CountOf(*frame, 0xffffffff, 0, 96), 100) << c.name;
        EXPECT_GT(CountOf(*frame, 0xff2040c0, 96, 192), 100) << c.name << ": the good picture";
        long reports = std::count_if(
            screen.engine.lines.begin(), screen.engine.lines.end(), [&](const std::string& line) {
                return line.starts_with("error: Cannot draw the picture") &&
                       line.find(c.file) != std::string::npos;
            });
        EXPECT_EQ(reports, 1) << c.name;
    }
}

TEST(BadFonts, MissingFontIsReportedOnceAndTheRestIsDrawn) {
    TextRasteriser::Fonts fonts = TextRasteriser::InstalledFonts();
    // Only the title font is broken. The Title text names no font and falls to this one, while
    // Page asks for Reading and must still appear.
    fonts.title = "missing/Title.ttf";
    Offscreen screen(192, 108, fonts);
    screen.engine.WriteFile("resources/Pictures/Good.svg", pictures::blue);
    screen.engine.LoadScene("Fonts", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: Title, rect: {size: [960, 1080], pos: [-480, 0]}, components: [{type: Text, text: WWWW, fontSize: 300, color: "#FF0000FF"}]}
      - {name: Page, rect: {size: [960, 1080], pos: [480, 0]}, components: [{type: Text, text: WWWW, fontSize: 300, font: Reading, color: "#FF0000FF"}]}
      - {name: Good, rect: {size: [100, 100], pos: [-900, -480]}, components: [{type: Image, picture: Pictures/Good}]}
)");
    screen.Frame();
    SurfacePtr frame = screen.Frame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(CountOf(*frame, 0xffff0000, 0, 96), 0);
    EXPECT_GT(CountOf(*frame, 0xffff0000, 96, 192), 50);
    // The good picture is 100 units wide, about 10 pixels here, and shares the left half with the
    // text that cannot be drawn.
    EXPECT_GT(CountOf(*frame, 0xff2040c0, 0, 96), 10);
    long reports = std::count_if(
        screen.engine.lines.begin(), screen.engine.lines.end(), [](const std::string& line) {
            return line.starts_with("error: Cannot open the font missing/Title.ttf");
        });
    EXPECT_EQ(reports, 1);
}

} // namespace
