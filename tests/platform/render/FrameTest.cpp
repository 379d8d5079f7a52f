/*
 * Renders scenes written as text and compares the whole frame with a named reference, or single
 * pixels where an exact colour is known. The Frames fixture draws offscreen, while the
 * WindowFrames tests put the same "layers" and "quarters" scenes through windows and hold them
 * against the same names, so the ways of drawing must agree. The window tests skip where no
 * renderer could be made. In all of them the pictures are written before the scene that names them
 * is loaded.
 */
#include "platform/render/Offscreen.h"
#include "platform/render/Outline.h"
#include "support/TestPictures.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Twice as wide as high.
const char* wide = R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40">
  <rect width="80" height="40" rx="10" fill="#20a040"/>
  <circle cx="60" cy="20" r="12" fill="#ffffff"/>
</svg>)";

// Shared by the fixture and the window tests. Scenes refer to these files without the resources
// folder and the extension, so Marked.svg is Pictures/Marked there.
void WritePictures(Offscreen& screen) {
    screen.engine.WriteFile("resources/Pictures/Marked.svg", pictures::marked);
    screen.engine.WriteFile("resources/Pictures/Wide.svg", wide);
    screen.engine.WriteFile("resources/Pictures/Plain.svg", pictures::white);
}

class Frames : public ::testing::Test {
protected:
    Frames() { WritePictures(screen); }
    Offscreen screen;
};

TEST_F(Frames, PicturesTurnScaleMirrorTintAndFill) {
    // Kept and KeptShape share one rectangle: the first tints the full 240 by 240 square, the
    // second lays the 2:1 picture into it at its own proportions, 240 by 120, so the margins show.
    // Stretched draws the same picture without preserveAspect for contrast. Of the fills,
    // Horizontal at 0.6 shows 240 of its 400 units and Vertical at 0.3 shows 72 of 240. Radial is
    // tried below a half, above it and at 0, where nothing may appear.
    auto frame = screen.Show("Pictures", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Background
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        components: [{type: Image, picture: Pictures/Plain, color: "#E8E0D0FF"}]
      - name: Plain
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], size: [240, 240], pos: [60, -60]}
        components: [{type: Image, picture: Pictures/Marked}]
      - name: Turned
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], size: [240, 240], pos: [500, -180]}
        transform: {rotation: 30}
        components: [{type: Image, picture: Pictures/Marked}]
      - name: Small
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], size: [240, 240], pos: [800, -180]}
        transform: {scale: [0.5, 0.5, 1]}
        components: [{type: Image, picture: Pictures/Marked}]
      - name: Mirrored
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], size: [240, 240], pos: [1100, -180]}
        transform: {scale: [-1, 1, 1]}
        components: [{type: Image, picture: Pictures/Marked}]
      - name: Tinted
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], size: [240, 240], pos: [1400, -180]}
        components: [{type: Image, picture: Pictures/Marked, color: "#FF808080"}]
      - name: Kept
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 0.5], size: [240, 240], pos: [1620, -180]}
        components:
          - {type: Image, picture: Pictures/Plain, color: "#00000040"}
      - name: KeptShape
        rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 0.5], size: [240, 240], pos: [1620, -180]}
        components: [{type: Image, picture: Pictures/Wide, preserveAspect: true}]
      - name: Stretched
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [240, 240], pos: [60, 420]}
        components: [{type: Image, picture: Pictures/Wide}]
      - name: Horizontal
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [400, 120], pos: [60, 120]}
        components: [{type: Image, picture: Pictures/Marked, fillMethod: Horizontal, fillAmount: 0.6}]
      - name: Vertical
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [240, 240], pos: [560, 120]}
        components: [{type: Image, picture: Pictures/Marked, fillMethod: Vertical, fillAmount: 0.3}]
      - name: Quarter
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [240, 240], pos: [900, 120]}
        components: [{type: Image, picture: Pictures/Marked, fillMethod: Radial, fillAmount: 0.25}]
      - name: Most
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [240, 240], pos: [1240, 120]}
        components: [{type: Image, picture: Pictures/Marked, fillMethod: Radial, fillAmount: 0.7}]
      - name: Empty
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [240, 240], pos: [1580, 120]}
        components: [{type: Image, picture: Pictures/Marked, fillMethod: Radial, fillAmount: 0}]
)");
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "pictures");
}

// Every quarter turn, plain and mirrored either way: the yellow corner and the red bar show it.
std::string QuartersScene() {
    // Ends right after "children:", so the loop below can append list items; their six leading
    // spaces have to match this nesting or the YAML no longer parses as meant.
    std::string scene = R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
)";
    // Kept as text because each value is pasted both into the object's name and into its rotation.
    const char* turns[] = {"0", "90", "180", "270"};
    const char* mirrors[] = {"[1, 1, 1]", "[-1, 1, 1]", "[1, -1, 1]"};
    // Lays out twelve pictures, turns as columns and mirrorings as rows: x runs over -690, -230,
    // 230 and 690, y over 330, 0 and -330. A 240 by 160 picture on its side is 240 high, which
    // still fits the 330 between rows, so neighbours do not overlap.
    for (int turn = 0; turn < 4; ++turn)
        for (int mirror = 0; mirror < 3; ++mirror)
            scene += std::string("      - name: Turned") + turns[turn] + "_" +
                     std::to_string(mirror) + "\n        rect: {size: [240, 160], pos: [" +
                     std::to_string(-690 + turn * 460) + ", " + std::to_string(330 - mirror * 330) +
                     "]}\n        transform: {rotation: " + turns[turn] +
                     ", scale: " + mirrors[mirror] +
                     "}\n        components: [{type: Image, picture: Pictures/Marked}]\n";
    return scene;
}

TEST_F(Frames, PicturesTurnedByQuartersAndMirrored) {
    auto frame = screen.Show("Quarters", QuartersScene());
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "quarters");
}

TEST_F(Frames, TextWrapsAlignsAndOutlines) {
    // Reading is stretched over Page with a size of -40, which leaves 760 of the 800 units, too
    // narrow for its sentences at this font size, so they wrap. The \n reaches YAML as two
    // characters, since the C++ string is raw, and becomes a line break there. Left, Middle and
    // Right fill the same rectangle and differ in alignment, Left relying on the default.
    auto frame = screen.Show("Texts", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Background
        rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
        components: [{type: Image, picture: Pictures/Plain, color: "#70A0D0FF"}]
      - name: Title
        rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 200], pos: [0, -20]}
        components:
          - {type: Text, text: Moonbrew, fontSize: 150, alignment: MiddleCenter, color: "#FFE060FF"}
          - {type: Outline, color: "#402060FF", width: 8}
      - name: Page
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [800, 600], pos: [60, 60]}
        components: [{type: Image, picture: Pictures/Plain}]
        children:
          - name: Reading
            rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [-40, -40]}
            components:
              - type: Text
                font: Reading
                fontSize: 60
                text: "The little sorceress stirs her pot.\nA new friend comes out of the steam!"
      - name: Corners
        rect: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], size: [900, 600], pos: [-60, 60]}
        components: [{type: Image, picture: Pictures/Plain, color: "#FFFFFF80"}]
        children:
          - name: Left
            rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            components: [{type: Text, text: top left, fontSize: 70}]
          - name: Middle
            rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            components: [{type: Text, text: middle, fontSize: 70, alignment: MiddleCenter, color: "#C02020FF"}]
          - name: Right
            rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            components: [{type: Text, text: bottom right, fontSize: 70, alignment: LowerRight}]
          - name: Turned
            rect: {anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], size: [600, 100], pos: [0, -150]}
            transform: {rotation: 10}
            components: [{type: Text, text: turned over, fontSize: 60, alignment: MiddleCenter, color: "#2040A0FF"}]
)");
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "texts");
}

// Canvases are listed against their sorting order. The red bar of the top canvas covers the
// blue one of a nested canvas that draws with its parent, and is covered by the yellow one of
// a nested canvas that overrides sorting.
const char* layersScene = R"(version: 1
objects:
  - name: Top
    components: [{type: Canvas, sortingOrder: 2}, {type: CanvasScaler}]
    children:
      - name: Bar
        rect: {size: [300, 900], pos: [-200, 0]}
        components: [{type: Image, picture: Pictures/Plain, color: "#D03030FF"}]
  - name: Bottom
    components: [{type: Canvas, sortingOrder: -1}, {type: CanvasScaler}]
    children:
      - name: Bar
        rect: {size: [1800, 200], pos: [0, 0]}
        components: [{type: Image, picture: Pictures/Plain, color: "#30A030FF"}]
        children:
          - name: Popup
            rect: {size: [200, 700], pos: [-100, 0]}
            components: [{type: Canvas, overrideSorting: true, sortingOrder: 5}, {type: Image, picture: Pictures/Plain, color: "#F0C020FF"}]
          - name: Inline
            rect: {size: [200, 700], pos: [-400, 0]}
            components: [{type: Canvas, sortingOrder: 9}, {type: Image, picture: Pictures/Plain, color: "#3050D0FF"}]
      - name: Scroll
        rect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], size: [300, 300], pos: [-40, -40]}
        components:
          - {type: Image, picture: Pictures/Plain, color: "#404040FF"}
          - {type: ScrollRect, content: Scroll/Column, horizontal: false}
        children:
          - name: Column
            rect: {anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], size: [300, 900], pos: [40, 100]}
            components: [{type: Image, picture: Pictures/Marked}]
)";

TEST_F(Frames, CanvasLayersAndScrollViewClipping) {
    // The bars overlap in pairs so that each rule shows. Across, the red bar covers -350 to -50,
    // the blue one -500 to -300 and the yellow one -200 to 0. Red therefore meets blue from -350
    // to -300 and wins, as the 9 of a canvas without overrideSorting does not count; it meets
    // yellow from -200 to -50 and loses, 2 against 5. The scrolled column is three times as high
    // as its view and must be cut at the edges.
    auto frame = screen.Show("Layers", layersScene);
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "layers");
}

// Still particles in world space: the first under the canvas drawn after it, the last over it.
TEST_F(Frames, ParticlesAsSoftDotsInHierarchyOrder) {
    // With a rate of 0 the burst at time 0 is the only source of particles, and a start speed of 0
    // keeps them where they appear, so the frame does not depend on how far they have travelled.
    // The dot named Over is partly transparent, so the panel must show through it.
    auto frame = screen.Show("Particles", R"(version: 1
objects:
  - name: Under
    transform: {position: [-4, 0, 0]}
    components:
      - {type: ParticleSystem, rateOverTime: 0, bursts: [{time: 0, count: 1}], startSpeed: 0, startSize: 3, startColor: "#FF4040FF"}
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Panel
        rect: {size: [1400, 300]}
        components: [{type: Image, picture: Pictures/Plain, color: "#E0E0E0FF"}]
  - name: Over
    transform: {position: [3, 0, 0]}
    components:
      - {type: ParticleSystem, rateOverTime: 0, bursts: [{time: 0, count: 1}], startSpeed: 0, startSize: 3, startColor: "#4040FFC0"}
  - name: Small
    transform: {position: [0, 3, 0]}
    components:
      - {type: ParticleSystem, rateOverTime: 0, bursts: [{time: 0, count: 3}], startSpeed: 0, startSize: 1, startColor: "#FFFF00FF"}
)");
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "particles");
}

// A window's renderer, accelerated where the machine has one, draws what the software one does.
TEST(WindowFrames, DrawLikeTheSoftwareRenderer) {
    AcceleratedWindow window(480, 270);
    // A machine without a usable display or driver cannot run this, which is no failure of the
    // drawing, so the reason is given and the test skipped.
    if (!window.renderer) GTEST_SKIP() << window.error;
    WritePictures(window);
    window.engine.LoadScene("Layers", layersScene);
    window.engine.Step();
    auto frame = window.Frame();
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "layers", 48);
}

TEST(WindowFrames, TurnByQuartersLikeTheSoftwareRenderer) {
    AcceleratedWindow window(480, 270);
    if (!window.renderer) GTEST_SKIP() << window.error;
    WritePictures(window);
    auto frame = window.Show("Quarters", QuartersScene());
    ASSERT_TRUE(frame);
    // Edges on half pixels fall to either side.
    ExpectLooksLike(*frame, "quarters", 48, 0.015);
}

// The compositor's frame goes to the window as drawn, and follows the window's size.
TEST(WindowFrames, AWindowWithoutAGpuShowsTheCompositorsFrame) {
    SoftwareWindow window(480, 270);
    if (!window.renderer) GTEST_SKIP() << window.error;
    WritePictures(window);
    auto frame = window.Show("Layers", layersScene);
    ASSERT_TRUE(frame);
    ExpectLooksLike(*frame, "layers");
    // Reads what the window itself holds, since the frame checked above is only what the
    // compositor returned. The surface belongs to the window and must not be freed here.
    SDL_Surface* shown = SDL_GetWindowSurface(window.window);
    ASSERT_NE(shown, nullptr);
    // The window's pixel format depends on the platform, so it is converted to ARGB before the
    // comparison. The converted copy is a new surface, which SurfacePtr owns.
    platform::SurfacePtr screen(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_TRUE(screen);
    ExpectLooksLike(*screen, "layers");

    // A new size makes the surface fetched earlier invalid, so from here on only the returned
    // frame is looked at.
    SDL_SetWindowSize(window.window, 320, 180);
    auto smaller = window.Frame();
    ASSERT_TRUE(smaller);
    EXPECT_EQ(smaller->w, 320);
    EXPECT_EQ(smaller->h, 180);
}

// A frame without changes is not shown again, unless the window lost what it showed.
TEST(WindowFrames, AStillFrameIsShownAgainOnlyAfterAWindowEvent) {
    SoftwareWindow window(480, 270);
    if (!window.renderer) GTEST_SKIP() << window.error;
    WritePictures(window);
    ASSERT_TRUE(window.Show("Layers", layersScene));
    // Stays usable through the whole test because the window is not resized.
    SDL_Surface* shown = SDL_GetWindowSurface(window.window);
    ASSERT_NE(shown, nullptr);
    // Converts anew on each call, so it gives what the window holds at that moment and not an
    // earlier state.
    auto screen = [&] {
        return platform::SurfacePtr(SDL_ConvertSurfaceFormat(shown, SDL_PIXELFORMAT_ARGB8888, 0));
    };
    // Paints the window's surface red behind the compositor's back as a mark: if the next frame is
    // copied to the window, the red is gone.
    SDL_FillRect(shown, nullptr, SDL_MapRGB(shown->format, 255, 0, 0));
    ASSERT_TRUE(window.Frame());
    // The middle of the 480 by 270 window. The scene has its green bar there, so red can only be
    // the mark, left alone because nothing changed.
    EXPECT_EQ(Offscreen::Pixel(*screen(), 240, 135), 0xffff0000u) << "shown again unchanged";

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    // The event names its window, so that it can be told from one meant for another.
    exposed.window.windowID = SDL_GetWindowID(window.window);
    SDL_PushEvent(&exposed);
    ASSERT_TRUE(window.Frame());
    // The scene is still the same, so only the event can have caused the frame to be copied again
    // over the red.
    ExpectLooksLike(*screen(), "layers");
}

// A picture of 10 pixels drawn 240 wide is rasterised at that size, so its two halves meet in
// a sharp edge rather than a blur.
TEST(PictureSharpness, SvgIsRasterisedAtTheDrawnSize) {
    Offscreen screen(480, 270);
    screen.engine.WriteFile("resources/Halves.svg",
                            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
  <rect width="5" height="10" fill="#ff0000"/><rect x="5" width="5" height="10" fill="#0000ff"/>
</svg>)");
    // The 960 units come out as 240 pixels, a quarter, in a frame 480 wide, so the 10 pixel
    // picture is enlarged 24 times.
    auto frame = screen.Show("Sharp", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: Big, rect: {size: [960, 960]}, components: [{type: Image, picture: Halves}]}
)");
    ASSERT_TRUE(frame);
    // The picture spans x 120..360 of the frame; its edge is at 240.
    EXPECT_EQ(Offscreen::Pixel(*frame, 237, 135), 0xffff0000);
    // Both samples lie within three pixels of the edge. A 10 pixel raster smoothly stretched 24
    // times would mix red and blue there, and neither colour would be pure.
    EXPECT_EQ(Offscreen::Pixel(*frame, 242, 135), 0xff0000ff);
}

} // namespace
