/*
 * Feeds small triangle lists to FrameRuns and checks how calls are grouped into runs, how a run's
 * pixel bounds are rounded and clipped, which rectangle two frames differ in, and when triangles
 * show a texture one texel to a pixel. The frame tests build squares as two triangles, add them
 * with a texture and a clip rectangle, and then read the runs back or compare two frames. The
 * texel test needs no frame: it hands SDL vertices straight to a static check.
 */
#include "platform/sdl/FrameRuns.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace platform;

namespace {

// Stand-ins: runs only compare textures, never draw them.
const Texture* Raster(int which) {
    // Static, so an index gives the same address on each call and two calls with one index count
    // as the same texture. The index must be 0 to 3.
    static Texture textures[4];
    return &textures[which];
}

// Two triangles over the rectangle.
std::vector<DrawList::Vertex> Square(float x, float y, float size, Color color = {1, 1, 1, 1}) {
    DrawList::Vertex a{{x, y}, {0, 0}, color};
    DrawList::Vertex b{{x + size, y}, {1, 0}, color};
    DrawList::Vertex c{{x + size, y + size}, {1, 1}, color};
    DrawList::Vertex d{{x, y + size}, {0, 1}, color};
    // Six vertices a square, a to c and then a, c, d, so the second square of a run starts at
    // vertex 6.
    return {a, b, c, a, c, d};
}

const PixelRect whole{0, 0, 400, 300};

// Five calls give four runs: the first two share texture and clip, the fourth differs from the
// third in its clip alone, and the last returns to texture 0 but stays apart from the first run
// because others were drawn in between.
TEST(FrameRuns, CallsOfOneTextureAndClipJoinIntoOneRun) {
    FrameRuns frame;
    frame.Add(Raster(0), whole, Square(10, 10, 20));
    frame.Add(Raster(0), whole, Square(100, 50, 20));
    frame.Add(Raster(1), whole, Square(0, 0, 10));
    frame.Add(Raster(1), {0, 0, 50, 50}, Square(0, 0, 10));
    frame.Add(Raster(0), whole, Square(0, 0, 10));
    ASSERT_EQ(frame.runs().size(), 4u);
    EXPECT_EQ(frame.runs()[0].count, 12u);
    // The squares span 10 to 30 and 100 to 120 across, 10 to 30 and 50 to 70 down. Their union
    // runs from 10 to 120 and 10 to 70, which is 110 wide and 60 high.
    EXPECT_EQ(frame.runs()[0].bounds, (PixelRect{10, 10, 110, 60}));
    EXPECT_EQ(frame.VerticesOf(frame.runs()[1]).size(), 6u);
    EXPECT_EQ(frame.VerticesOf(frame.runs()[0])[6].position.x, 100);
}

TEST(FrameRuns, BoundsCoverPartPixelsAndStayInTheClip) {
    FrameRuns frame;
    frame.Add(Raster(0), whole, Square(10.5f, 20.25f, 5));
    frame.Add(Raster(1), {0, 0, 50, 50}, Square(40, 40, 30));
    // Bounds round outwards: 10.5 to 15.5 touches pixels 10 up to 16, and 20.25 to 25.25 touches
    // 20 up to 26, so both sides are 6.
    EXPECT_EQ(frame.runs()[0].bounds, (PixelRect{10, 20, 6, 6}));
    // The square reaches 70 but the clip ends at 50, which leaves 10 pixels each way.
    EXPECT_EQ(frame.runs()[1].bounds, (PixelRect{40, 40, 10, 10}));
}

struct DamageCase {
    const char* name;
    // Squares of the frame after; the frame before is always the same three.
    std::vector<std::pair<int, std::vector<DrawList::Vertex>>> after;
    // One rectangle that spans the changed places of both frames; empty when nothing differs.
    PixelRect damage;
};

TEST(FrameRuns, DamageSpansWhatChangedBeforeAndAfter) {
    auto before = [] {
        FrameRuns frame;
        frame.Add(Raster(0), whole, Square(0, 0, 10));
        frame.Add(Raster(1), whole, Square(100, 100, 10));
        frame.Add(Raster(2), whole, Square(200, 200, 10));
        return frame;
    }();
    // A moved square damages its old and its new place: 100 to 110 joined with 120 to 130 gives a
    // width of 30. When the middle goes, the last square still counts as unchanged although it is
    // now second. When the first and last both move, the one rectangle also takes in the unchanged
    // middle: 0 to 215 across and 0 to 210 down.
    const DamageCase cases[] = {
        {"the same",
         {{0, Square(0, 0, 10)}, {1, Square(100, 100, 10)}, {2, Square(200, 200, 10)}},
         {}},
        {"the middle moves",
         {{0, Square(0, 0, 10)}, {1, Square(120, 100, 10)}, {2, Square(200, 200, 10)}},
         {100, 100, 30, 10}},
        {"the middle fades",
         {{0, Square(0, 0, 10)},
          {1, Square(100, 100, 10, {1, 1, 1, 0.5f})},
          {2, Square(200, 200, 10)}},
         {100, 100, 10, 10}},
        {"another picture in the middle",
         {{0, Square(0, 0, 10)}, {3, Square(100, 100, 10)}, {2, Square(200, 200, 10)}},
         {100, 100, 10, 10}},
        {"the middle goes", {{0, Square(0, 0, 10)}, {2, Square(200, 200, 10)}}, {100, 100, 10, 10}},
        {"one more at the end",
         {{0, Square(0, 0, 10)},
          {1, Square(100, 100, 10)},
          {2, Square(200, 200, 10)},
          {3, Square(300, 50, 10)}},
         {300, 50, 10, 10}},
        {"the first and the last move",
         {{0, Square(5, 0, 10)}, {1, Square(100, 100, 10)}, {2, Square(205, 200, 10)}},
         {0, 0, 215, 210}},
        {"nothing drawn", {}, {0, 0, 210, 210}},
    };
    for (const DamageCase& c : cases) {
        FrameRuns after;
        for (const auto& [texture, square] : c.after)
            after.Add(Raster(texture), whole, square);
        EXPECT_EQ(FrameRuns::Damage(before, after), c.damage) << c.name;
    }
}

// The square's corners with texture coordinates moved to other corners, as a turn or a mirror
// lays them: `corner[i]` is the texture corner at output corner i (0 top-left, then clockwise).
std::vector<SDL_Vertex> Laid(float x, float y, float size, std::array<int, 4> corner) {
    const SDL_FPoint texture[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const SDL_FPoint at[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    auto vertex = [&](int i) {
        // Positions stay put and the texture corners move: {1, 0, 3, 2} puts the texture's top
        // right at the top left, a mirror, and {3, 0, 1, 2} puts its bottom left there, a quarter
        // turn clockwise.
        return SDL_Vertex{at[i], {255, 255, 255, 255}, texture[corner[i]]};
    };
    return {vertex(0), vertex(1), vertex(2), vertex(0), vertex(2), vertex(3)};
}

TEST(FrameRuns, PixelForPixelWhenEachTexelLandsOnOnePixel) {
    struct Case {
        const char* name;
        std::vector<SDL_Vertex> triangles;
        int textureSize;
        bool pixelForPixel;
    };
    // Turned about its middle (20, 20) with the cosine and sine of 30 degrees. The sides stay
    // about 40 long, so this case must fail for its direction and not for its scale.
    std::vector<SDL_Vertex> turned = Laid(0, 0, 40, {0, 1, 2, 3});
    for (SDL_Vertex& vertex : turned) {
        float x = vertex.position.x - 20;
        float y = vertex.position.y - 20;
        vertex.position = {20 + x * 0.866f - y * 0.5f, 20 + x * 0.5f + y * 0.866f};
    }
    // A 40 pixel square matches a 40 texel texture wherever it lies, even between pixels. One
    // texel more, 41 on 40 pixels, must already be refused.
    const Case cases[] = {
        {"upright", Laid(10, 20, 40, {0, 1, 2, 3}), 40, true},
        {"between pixels", Laid(10.4f, 20.6f, 40, {0, 1, 2, 3}), 40, true},
        {"mirrored", Laid(10, 20, 40, {1, 0, 3, 2}), 40, true},
        {"a quarter turn", Laid(10, 20, 40, {3, 0, 1, 2}), 40, true},
        {"a quarter turn, mirrored", Laid(10, 20, 40, {0, 3, 2, 1}), 40, true},
        {"upside down", Laid(10, 20, 40, {2, 3, 0, 1}), 40, true},
        {"scaled up", Laid(10, 20, 40, {0, 1, 2, 3}), 20, false},
        {"scaled down a little", Laid(10, 20, 40, {0, 1, 2, 3}), 41, false},
        {"turned by 30 degrees", turned, 40, false},
        {"nothing", {}, 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameRuns::PixelForPixel(c.triangles, c.textureSize, c.textureSize),
                  c.pixelForPixel)
            << c.name;
    // The first square alone would pass; the second lays 40 texels over 80 pixels, and one such
    // square must be enough to refuse the whole list.
    std::vector<SDL_Vertex> mixed = Laid(0, 0, 40, {0, 1, 2, 3});
    std::vector<SDL_Vertex> larger = Laid(100, 0, 80, {0, 1, 2, 3});
    mixed.insert(mixed.end(), larger.begin(), larger.end());
    EXPECT_FALSE(FrameRuns::PixelForPixel(mixed, 40, 40)) << "one of two scaled";
    std::vector<SDL_Vertex> flat = Laid(0, 0, 40, {0, 1, 2, 3});
    // Puts two corners of the first triangle on one point. The second triangle has its own
    // vertices and stays whole, so the flat one alone decides.
    flat[1].position = flat[0].position;
    EXPECT_FALSE(FrameRuns::PixelForPixel(flat, 40, 40)) << "a triangle without area";
}

} // namespace
