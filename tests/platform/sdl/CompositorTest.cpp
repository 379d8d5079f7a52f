/*
 * Draws triangles onto a small surface in memory and compares the pixels with values worked out in
 * the tests. The first test checks which pixels are covered: it draws half-opaque white over
 * black, reads from the colour how often each pixel was hit, and compares that with a slow test of
 * each pixel against each triangle. The others check which texel lands on which pixel, how tints
 * and opacity blend, and how colours and scaled pictures run between their ends. Each drawing
 * starts on a fresh surface, so no case sees the pixels of another.
 */
#include "platform/sdl/Compositor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int surfaceWidth = 32;
constexpr int surfaceHeight = 24;
constexpr Uint32 black = 0xff000000;

using Triangles = std::vector<DrawList::Vertex>;

// The background has to be opaque black, because TimesDrawn reads a red of 0 as never drawn.
SurfacePtr Blank() {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, surfaceWidth, surfaceHeight, 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, black);
    return surface;
}

Uint32 At(const SDL_Surface& surface, int x, int y) {
    // The pitch is the length of a row in bytes and may be more than the width needs. Dividing by
    // 4 turns it into pixels of 32 bits.
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// The default colour is white at half opacity, which TimesDrawn depends on.
DrawList::Vertex Corner(double x, double y, Vec2 uv = {0, 0}, Color color = {1, 1, 1, 0.5f}) {
    return {{static_cast<float>(x), static_cast<float>(y)}, uv, color};
}

// Two triangles over the rectangle, in the order pictures come: upper-left, upper-right,
// lower-right, then upper-left, lower-right, lower-left.
void AddQuad(Triangles& out, Vec2 origin, Vec2 across, Vec2 down, Color color = {1, 1, 1, 0.5f}) {
    // The fractions along the two sides double as texture coordinates, so the texture always
    // follows the quad, however it is turned or mirrored.
    auto at = [&](float a, float d) {
        Vec2 p = origin + across * a + down * d;
        return Corner(p.x, p.y, {a, d}, color);
    };
    for (auto [a, d] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}})
        out.push_back(at(static_cast<float>(a), static_cast<float>(d)));
}

// A square turned about its centre. With y going down the screen, positive angles turn it
// clockwise: at 90 degrees its across side points down. The down side is the across side turned by
// another quarter.
Triangles Turned(Vec2 centre, float size, float degrees) {
    float angle = degrees * 3.14159265f / 180;
    Vec2 across{std::cos(angle) * size, std::sin(angle) * size};
    Vec2 down{-across.y, across.x};
    Triangles out;
    AddQuad(out, centre - across * 0.5f - down * 0.5f, across, down);
    return out;
}

// Corners are rounded to steps of 1/256 of a pixel before the coverage is worked out: 2.3 becomes
// 589/256, about 2.3008. Without the same rounding here, pixels close to an edge could come out
// differently from the drawing.
double Snapped(float value) {
    return std::nearbyint(value * 256.0) / 256;
}

// The pixel centre inside the triangle, or on an edge that has the inside below it (a top edge)
// or to its right (a left edge).
bool Covers(const DrawList::Vertex* t, double x, double y) {
    double px[3];
    double py[3];
    for (int i = 0; i < 3; ++i) {
        px[i] = Snapped(t[i].position.x);
        py[i] = Snapped(t[i].position.y);
        // A corner nowhere draws nothing.
        if (!std::isfinite(px[i]) || !std::isfinite(py[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int j = (i + 1) % 3;
        int k = (i + 2) % 3;
        // The sign tells on which side of the line from corner i to corner j a point lies, and 0
        // means on the line.
        auto side = [&](double qx, double qy) {
            return (px[j] - px[i]) * (qy - py[i]) - (py[j] - py[i]) * (qx - px[i]);
        };
        // The third corner shows which sign is the inner side, so both corner orders work. A 0
        // means the three corners lie on one line and the triangle has no area.
        double inside = side(px[k], py[k]);
        if (inside == 0) return false;
        double here = side(x, y);
        if (here * inside < 0) return false;
        if (here == 0) {
            // A centre exactly on an edge belongs to one of the two triangles that share it, or it
            // would be blended twice or not at all. Take corners 0,0, 10,0 and 0,10: the edge
            // along y = 0 is a top edge and that along x = 0 a left edge, so centres on them are
            // drawn. Centres on the slanted edge are left to the neighbour.
            bool top = py[i] == py[j] && (px[j] - px[i]) * inside > 0;
            bool left = py[i] != py[j] && -(py[j] - py[i]) * inside > 0;
            if (!top && !left) return false;
        }
    }
    return true;
}

// Each see-through triangle adds half of what is left: the pixel's red tells how many drew it.
int TimesDrawn(Uint32 pixel) {
    // Red goes from 0 to 128, then 192, then 224. Any other value is read as 3, so larger counts
    // are not told apart, and a wrongly blended colour shows up as a wrong count.
    switch (pixel >> 16 & 0xff) {
    case 0:
        return 0;
    case 128:
        return 1;
    case 192:
        return 2;
    default:
        return 3;
    }
}

TEST(Compositor, EachPixelCentreInsideIsDrawnOnceAsABruteForceTestFinds) {
    struct Case {
        std::string name;
        Triangles triangles;
        // Cases that give no clip of their own draw on the whole surface.
        PixelRect clip{0, 0, surfaceWidth, surfaceHeight};
    };
    std::vector<Case> cases;
    Triangles quad;
    // The top edge at 2.5 and the bottom edge at 11.5 both run through pixel centres. Row 2 is
    // drawn and row 11 is not, which leaves 9 rows.
    AddQuad(quad, {3.25f, 2.5f}, {12.5f, 0}, {0, 9});
    cases.push_back({"an upright quad across its diagonal", quad});
    Triangles neighbours;
    // The second quad starts where the across side of the first ends, at 2.3 + 7.45 = 9.75, and
    // the third where its down side ends. They share slanted edges, where a gap or a double hit
    // would show.
    AddQuad(neighbours, {2.3f, 3.1f}, {7.45f, 1.2f}, {-1.1f, 8.6f});
    AddQuad(neighbours, {9.75f, 4.3f}, {7.45f, 1.2f}, {-1.1f, 8.6f});
    AddQuad(neighbours, {1.2f, 11.7f}, {7.45f, 1.2f}, {-1.1f, 8.6f});
    cases.push_back({"turned neighbouring quads", neighbours});
    cases.push_back({"a quad turned by 30 degrees", Turned({16, 12}, 14, 30)});
    // The cosine of the rounded angle is not quite 0, so the sides are a hair off straight until
    // the corners are rounded to 1/256.
    cases.push_back({"a quarter turn", Turned({16, 12}, 10, 90)});
    Triangles fan;
    // Slices of 0.9 radians that start straight up and go clockwise, all meeting in one corner.
    // Around it many thin ends come together, and each pixel must still go to the right slice.
    for (int i = 0; i < 7; ++i) {
        float a = i * 0.9f;
        float b = (i + 1) * 0.9f;
        fan.push_back(Corner(16, 12));
        fan.push_back(Corner(16 + 11 * std::sin(a), 12 - 11 * std::cos(a)));
        fan.push_back(Corner(16 + 11 * std::sin(b), 12 - 11 * std::cos(b)));
    }
    cases.push_back({"a fan round a centre", fan});
    // All four sides and the diagonal pass through pixel centres, so this case rests entirely on
    // the rule for edges. Columns and rows 2 to 19 are drawn, and 20 is not.
    cases.push_back({"edges through pixel centres",
                     {Corner(2.5, 2.5), Corner(20.5, 2.5), Corner(2.5, 20.5), Corner(20.5, 2.5),
                      Corner(20.5, 20.5), Corner(2.5, 20.5)}});
    cases.push_back({"clipped", Turned({16, 12}, 20, 20), {5, 4, 13, 9}});
    // The clip reaches down to 34, past the 24 rows of the surface, so the surface's own edge has
    // to limit the drawing as well.
    cases.push_back({"an upright quad clipped", quad, {5, 4, 6, 30}});
    // Three corners on one line, then two equal corners, then three equal ones: none has an area,
    // so no pixel may change.
    cases.push_back({"degenerate",
                     {Corner(1, 1), Corner(10, 10), Corner(20, 20), Corner(5, 5), Corner(5, 5),
                      Corner(9, 2), Corner(3, 7), Corner(3, 7), Corner(3, 7)}});
    cases.push_back({"far outside", {Corner(-500, -500), Corner(-400, -500), Corner(-450, -300)}});
    // In steps of 1/256 these corners no longer fit into 32 bits: 1e7 * 256 is already 2.56e9. The
    // part that crosses the surface must still be exact.
    cases.push_back(
        {"huge coordinates", {Corner(-1e7, -1e7), Corner(3e7, 4.5), Corner(-2e6, 5e8)}});
    cases.push_back({"huge beside the surface",
                     {Corner(-1e9, -1e9), Corner(1e9, -1e9 + 0.5), Corner(1e9, -1e9 + 1)}});
    float nan = std::numeric_limits<float>::quiet_NaN();
    float inf = std::numeric_limits<float>::infinity();
    // A triangle with a corner that is not finite is expected to leave the surface untouched.
    // Turning such a value into an integer would be undefined in C++, so it has to be sorted out
    // before that.
    cases.push_back({"not a number", {Corner(nan, 2), Corner(20, 2), Corner(2, 20)}});
    cases.push_back({"infinite", {Corner(-inf, 2), Corner(20, 2), Corner(2, inf)}});

    for (const Case& c : cases) {
        SurfacePtr surface = Blank();
        Compositor::Draw(*surface, nullptr, c.triangles, c.clip);
        int wrong = 0;
        for (int y = 0; y < surfaceHeight; ++y)
            for (int x = 0; x < surfaceWidth; ++x) {
                int expected = 0;
                // Despite its name, this is true for pixels inside the clip. For the others the
                // loop below does not run and the expected count stays 0.
                bool clipped = x >= c.clip.x && x < c.clip.x + c.clip.width && y >= c.clip.y &&
                               y < c.clip.y + c.clip.height;
                for (size_t t = 0; clipped && t + 3 <= c.triangles.size(); t += 3)
                    expected += Covers(&c.triangles[t], x + 0.5, y + 0.5);
                int drawn = TimesDrawn(At(*surface, x, y));
                // The counter goes up only when a pixel is wrong, and a case reports its first
                // five, so one broken shape does not flood the output.
                if (drawn != expected && wrong++ < 5)
                    ADD_FAILURE() << c.name << ": pixel " << x << "," << y << " drawn " << drawn
                                  << " times, not " << expected;
            }
    }
}

// A texture of distinct opaque texels: texel (x, y) is red x * 40, green y * 40.
Texture Numbered(int width, int height, bool smooth = false) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.smooth = smooth;
    // Steps of 40 keep neighbouring texels far apart in colour, so dividing by 40 gives the
    // position back. A byte has room for positions up to 6.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            texture.pixels.push_back(0xff000000 | x * 40 << 16 | y * 40 << 8);
        texture.rows.push_back({0, width, true});
    }
    return texture;
}

TEST(Compositor, TexelsLandWhereTheQuadTakesThemTurnedOrMirrored) {
    Texture texture = Numbered(4, 3);
    struct Case {
        const char* name;
        Vec2 origin;
        Vec2 across;
        Vec2 down;
        // Texels under the pixels from the origin's on, a row of them a line.
        std::vector<std::string> expected;
    };
    // In the expected rows each pair of digits is a texel's x and then its y. For the quarter turn
    // the across side runs down the screen, so x grows from row to row, and y falls from left to
    // right.
    for (const Case& c : {
             Case{"upright", {2, 3}, {4, 0}, {0, 3}, {"00 10 20 30", "01 11 21 31", "02 12 22 32"}},
             Case{"mirrored",
                  {6, 3},
                  {-4, 0},
                  {0, 3},
                  {"30 20 10 00", "31 21 11 01", "32 22 12 02"}},
             Case{"upside down",
                  {2, 6},
                  {4, 0},
                  {0, -3},
                  {"02 12 22 32", "01 11 21 31", "00 10 20 30"}},
             Case{"a quarter turn",
                  {5, 2},
                  {0, 4},
                  {-3, 0},
                  {"02 01 00", "12 11 10", "22 21 20", "32 31 30"}},
             Case{"a quarter turn mirrored",
                  {2, 2},
                  {0, 4},
                  {3, 0},
                  {"00 01 02", "10 11 12", "20 21 22", "30 31 32"}},
             Case{"a half turn",
                  {6, 6},
                  {-4, 0},
                  {0, -3},
                  {"32 22 12 02", "31 21 11 01", "30 20 10 00"}},
             // Edges on pixel centres put every centre on a texel's edge.
             Case{"on texel edges",
                  {2.5f, 3.5f},
                  {4, 0},
                  {0, 3},
                  {"00 10 20 30", "01 11 21 31", "02 12 22 32"}},
             Case{"on texel edges mirrored",
                  {6.5f, 3.5f},
                  {-4, 0},
                  {0, 3},
                  {"30 20 10 00", "31 21 11 01", "32 22 12 02"}},
             Case{"on texel edges turned",
                  {5.5f, 2.5f},
                  {0, 4},
                  {-3, 0},
                  {"02 01 00", "12 11 10", "22 21 20", "32 31 30"}},
         }) {
        SurfacePtr surface = Blank();
        Triangles quad;
        AddQuad(quad, c.origin, c.across, c.down, {1, 1, 1, 1});
        Compositor::Draw(*surface, &texture, quad, {0, 0, surfaceWidth, surfaceHeight});
        // The first column whose pixel centre is on or right of the quad's left edge. An edge at 2
        // gives ceil(1.5) = 2, and one at 2.5 gives ceil(2) = 2 as well, with the centre right on
        // the edge. Mirrored and turned quads start from another corner, hence the smaller of two
        // opposite ones.
        int left = static_cast<int>(
            std::ceil(std::min(c.origin.x, (c.origin + c.across + c.down).x) - 0.5f));
        int top = static_cast<int>(
            std::ceil(std::min(c.origin.y, (c.origin + c.across + c.down).y) - 0.5f));
        for (size_t row = 0; row < c.expected.size(); ++row) {
            std::string drawn;
            // A texel takes two digits and a space, with no space after the last: 11 characters
            // and 1 make 12, which is 4 texels.
            for (int x = 0; x < static_cast<int>(c.expected[0].size() + 1) / 3; ++x) {
                Uint32 pixel = At(*surface, left + x, top + static_cast<int>(row));
                drawn += (x ? " " : "") + std::to_string((pixel >> 16 & 0xff) / 40) +
                         std::to_string((pixel >> 8 & 0xff) / 40);
            }
            EXPECT_EQ(drawn, c.expected[row]) << c.name << ", row " << row;
        }
    }
}

TEST(Compositor, TintsAndSeeThroughColoursBlendOverWhatIsThere) {
    Texture texture;
    texture.width = 2;
    texture.height = 2;
    // Opaque orange, half-covering white (premultiplied), and nothing at all.
    texture.pixels = {0xffff8000, 0x80808080, 0x00000000, 0xffff8000};
    // These entries have to agree with the pixels. Both texels of the first row show, but one is
    // see-through, hence false. In the second row texel 0 is empty, so the range runs from 1 to 2,
    // and what it holds is opaque.
    texture.rows = {{0, 2, false}, {1, 2, true}};
    struct Case {
        const char* name;
        Color color;
        bool turned;
        // What the four texels make over a grey background.
        std::array<Uint32, 4> expected;
    };
    // A tint changes a texel's colour but not how much it covers. The half-covering white tinted
    // with no red still lets half of the grey through: 128 * 127 / 255 is about 64, the 0x40 in
    // the table. Opacity scales both: orange at half gives a red of (255 + 128) / 2, about 0xc0.
    for (const Case& c : {
             Case{
                 "untinted", {1, 1, 1, 1}, false, {0xffff8000, 0xffbfbfbf, 0xff808080, 0xffff8000}},
             Case{"tinted",
                  {0, 1, 0.5f, 1},
                  false,
                  {0xff008000, 0xff40bf80, 0xff808080, 0xff008000}},
             Case{"see-through",
                  {1, 1, 1, 0.5f},
                  false,
                  {0xffc08040, 0xffa0a0a0, 0xff808080, 0xffc08040}},
             Case{"see-through and tinted",
                  {0, 1, 1, 0.5f},
                  false,
                  {0xff408040, 0xff60a0a0, 0xff808080, 0xff408040}},
             // Through the triangle filler: drawn as a quad's two triangles in another order.
             Case{"tinted, filled",
                  {0, 1, 0.5f, 1},
                  true,
                  {0xff008000, 0xff40bf80, 0xff808080, 0xff008000}},
             Case{"see-through, filled",
                  {1, 1, 1, 0.5f},
                  true,
                  {0xffc08040, 0xffa0a0a0, 0xff808080, 0xffc08040}},
         }) {
        SurfacePtr surface = Blank();
        SDL_FillRect(surface.get(), nullptr, 0xff808080);
        Triangles quad;
        AddQuad(quad, {4, 4}, {2, 0}, {0, 2}, c.color);
        // Swapping two corners leaves the area and each corner's texture coordinates as they were,
        // so the same colours are expected.
        if (c.turned) std::swap(quad[0], quad[1]);
        Compositor::Draw(*surface, &texture, quad, {0, 0, surfaceWidth, surfaceHeight});
        for (int i = 0; i < 4; ++i) {
            Uint32 pixel = At(*surface, 4 + i % 2, 4 + i / 2);
            for (int shift = 0; shift < 32; shift += 8)
                EXPECT_NEAR(static_cast<int>(pixel >> shift & 0xff),
                            static_cast<int>(c.expected[i] >> shift & 0xff), 1)
                    << c.name << ", texel " << i << ": " << std::hex << pixel;
        }
    }
}

TEST(Compositor, ColoursRunBetweenTheCornersOfAPlainTriangle) {
    SurfacePtr surface = Blank();
    Triangles triangle{Corner(0, 0, {}, {1, 0, 0, 1}), Corner(32, 0, {}, {0, 0, 1, 1}),
                       Corner(0, 24, {}, {1, 0, 0, 1})};
    Compositor::Draw(*surface, nullptr, triangle, {0, 0, surfaceWidth, surfaceHeight});
    Uint32 left = At(*surface, 0, 0);
    Uint32 middle = At(*surface, 16, 0);
    EXPECT_GE(left >> 16 & 0xff, 0xf0u);
    // The centre of pixel 16 is at 16.5 of 32, so blue has a share of 0.516, about 0x83, and red
    // the remaining 0.484, about 0x7c. The two left corners are both red, so the height makes no
    // difference.
    EXPECT_NEAR(static_cast<int>(middle >> 16 & 0xff), 0x7c, 3);
    EXPECT_NEAR(static_cast<int>(middle & 0xff), 0x83, 3);
}

TEST(Compositor, AScaledUprightPictureIsSampledBetweenTexels) {
    Texture texture;
    texture.width = 2;
    texture.height = 1;
    texture.pixels = {0xff000000, 0xffffffff};
    texture.rows = {{0, 2, true}};
    SurfacePtr surface = Blank();
    Triangles quad;
    AddQuad(quad, {0, 0}, {8, 0}, {0, 1}, {1, 1, 1, 1});
    Compositor::Draw(*surface, &texture, quad, {0, 0, surfaceWidth, surfaceHeight});
    // Clamped at the edges, rising in between.
    int expected[] = {0, 0, 32, 96, 159, 223, 255, 255};
    for (int x = 0; x < 8; ++x)
        EXPECT_NEAR(static_cast<int>(At(*surface, x, 0) & 0xff), expected[x], 1) << x;

    // Texel for pixel across, stretched down only.
    Texture column;
    column.width = 1;
    column.height = 2;
    column.pixels = {0xff000000, 0xffffffff};
    column.rows = {{0, 1, true}, {0, 1, true}};
    SurfacePtr stretched = Blank();
    Triangles tall;
    // Two texels over eight rows is the same scale as above, so the same expected values hold, now
    // down the column. One texel across one pixel must not stop the blending in the other
    // direction.
    AddQuad(tall, {3, 0}, {1, 0}, {0, 8}, {1, 1, 1, 1});
    Compositor::Draw(*stretched, &column, tall, {0, 0, surfaceWidth, surfaceHeight});
    for (int y = 0; y < 8; ++y)
        EXPECT_NEAR(static_cast<int>(At(*stretched, 3, y) & 0xff), expected[y], 1) << y;
}

} // namespace
