/*
 * Checks that trimming triangles to the part of a texture that has content changes nothing in what
 * remains. Each case trims a list of triangles, then looks up the texture coordinate at a grid of
 * output points in both the input and the result. Inside the kept box the two must agree, and
 * elsewhere the result must cover nothing. The lookup works on the triangles themselves, so no
 * texture or renderer is needed.
 */
#include "platform/sdl/MarginTrimmer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace platform;

namespace {

SDL_Vertex At(float x, float y, float u, float v) {
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

// A square of the output showing the whole texture, turned by `degrees` about its middle.
std::vector<SDL_Vertex> Square(float x, float y, float size, float degrees = 0, float uvScale = 1) {
    float turn = degrees * 3.14159265f / 180;
    float middleX = x + size / 2;
    float middleY = y + size / 2;
    // Takes a corner as fractions of the side and turns its offset from the middle. For size 100,
    // corner (0, 0) is the offset (-50, -50). The texture coordinates are not turned, so the
    // picture turns with the square.
    auto corner = [&](float fx, float fy) {
        float dx = (fx - 0.5f) * size;
        float dy = (fy - 0.5f) * size;
        return At(middleX + dx * std::cos(turn) - dy * std::sin(turn),
                  middleY + dx * std::sin(turn) + dy * std::cos(turn), fx * uvScale, fy * uvScale);
    };
    SDL_Vertex a = corner(0, 0);
    SDL_Vertex b = corner(1, 0);
    SDL_Vertex c = corner(1, 1);
    SDL_Vertex d = corner(0, 1);
    return {a, b, c, a, c, d};
}

// The texture coordinate the triangles put at the point, if any covers it.
std::optional<SDL_FPoint> Sample(const std::vector<SDL_Vertex>& triangles, float x, float y) {
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const SDL_Vertex& a = triangles[i];
        const SDL_Vertex& b = triangles[i + 1];
        const SDL_Vertex& c = triangles[i + 2];
        // Twice the signed area. The weights below are divided by it, so its sign cancels out and
        // either winding works.
        float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y);
        // A triangle without area covers no point and would make the weights divide by zero.
        if (area == 0) continue;
        float wb = ((x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (y - a.position.y)) /
                   area;
        float wc = ((b.position.x - a.position.x) * (y - a.position.y) -
                    (x - a.position.x) * (b.position.y - a.position.y)) /
                   area;
        // The three weights add up to 1, and the point lies in the triangle when none is negative.
        // They then blend the corners' texture coordinates.
        float wa = 1 - wb - wc;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        return SDL_FPoint{wa * a.tex_coord.x + wb * b.tex_coord.x + wc * c.tex_coord.x,
                          wa * a.tex_coord.y + wb * b.tex_coord.y + wc * c.tex_coord.y};
    }
    return std::nullopt;
}

struct Case {
    const char* name;
    std::vector<SDL_Vertex> triangles;
    // In texels, while the limits below are fractions of the texture.
    PixelRect content;
    // The kept texture coordinates: the content and a texel around it, on a 10 x 10 texture.
    float left, top, right, bottom;
};

// Every point of the output keeps what it sampled where that lies in the kept box, and is left
// out where it lies outside.
TEST(MarginTrimmer, KeepsWhatSamplesNearTheContentAndNothingElse) {
    // Marks a side without a limit, far beyond what any sampled coordinate reaches.
    constexpr float open = 1e9f;
    // Content {3, 4, 2, 3} covers texels 3 to 5 across and 4 to 7 down. With a texel around it
    // that is 2 to 6 and 3 to 8, or 0.2 to 0.6 and 0.3 to 0.8 of ten texels. Where the content
    // touches the texture's edge, that side is open, since coordinates past the edge still show
    // the edge texels.
    const Case cases[] = {
        {"content in the middle", Square(10, 10, 100), {3, 4, 2, 3}, 0.2f, 0.3f, 0.6f, 0.8f},
        {"turned", Square(10, 10, 100, 30), {3, 4, 2, 3}, 0.2f, 0.3f, 0.6f, 0.8f},
        {"a quarter turn", Square(10, 10, 100, 90), {1, 1, 5, 8}, 0, 0, 0.7f, 1},
        {"content at the left and top edges",
         Square(0, 0, 50),
         {0, 0, 4, 4},
         -open,
         -open,
         0.5f,
         0.5f},
        {"coordinates past the edge sample the edge",
         Square(0, 0, 60, 0, 1.5f),
         {5, 5, 5, 5},
         0.4f,
         0.4f,
         open,
         open},
        {"a triangle wholly inside",
         {At(0, 0, 0.3f, 0.3f), At(10, 0, 0.5f, 0.3f), At(0, 10, 0.3f, 0.5f)},
         {2, 2, 5, 5},
         0.1f,
         0.1f,
         0.8f,
         0.8f},
        {"a triangle wholly outside",
         {At(0, 0, 0, 0), At(10, 0, 0.1f, 0), At(0, 10, 0, 0.1f)},
         {6, 6, 2, 2},
         0.5f,
         0.5f,
         0.9f,
         0.9f},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> trimmed;
        MarginTrimmer::Trim(c.triangles, c.content, 10, 10, trimmed);
        EXPECT_EQ(trimmed.size() % 3, 0u) << c.name;
        // Steps of 1.5 from -20.25 never land on a whole number, so the sides of the upright
        // squares fall between points. The grid reaches past the turned square too, which spans
        // about -8 to 128, so the result is also checked for covering nothing outside the input.
        for (float y = -20.25f; y < 140; y += 1.5f)
            for (float x = -20.25f; x < 140; x += 1.5f) {
                std::optional<SDL_FPoint> before = Sample(c.triangles, x, y);
                std::optional<SDL_FPoint> after = Sample(trimmed, x, y);
                bool kept = before && before->x >= c.left - 1e-4f && before->x <= c.right + 1e-4f &&
                            before->y >= c.top - 1e-4f && before->y <= c.bottom + 1e-4f;
                // Rounding may put a point close to a limit on either side of the cut, so a band
                // of 0.02 around each limit is left out.
                bool near = before && (std::abs(before->x - c.left) < 0.02f ||
                                       std::abs(before->x - c.right) < 0.02f ||
                                       std::abs(before->y - c.top) < 0.02f ||
                                       std::abs(before->y - c.bottom) < 0.02f);
                if (near) continue;
                // Must stop the test on a mismatch, because the lines below read the result's
                // coordinate without asking again whether there is one.
                ASSERT_EQ(after.has_value(), kept) << c.name << " at " << x << ", " << y;
                if (kept) {
                    EXPECT_NEAR(after->x, before->x, 1e-3f) << c.name;
                    EXPECT_NEAR(after->y, before->y, 1e-3f) << c.name;
                }
            }
    }
}

// Without content there is nothing to put a margin around, so not even a texel's width may remain.
TEST(MarginTrimmer, AnEmptyTextureDrawsNothing) {
    std::vector<SDL_Vertex> trimmed;
    MarginTrimmer::Trim(Square(0, 0, 20), {}, 10, 10, trimmed);
    EXPECT_TRUE(trimmed.empty());
}

} // namespace
