#include "platform/sdl/TriangleSplitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

using namespace platform;

namespace {

SDL_Vertex At(float x, float y, float u, float v) {
    return {{x, y}, {255, 255, 255, 255}, {u, v}};
}

float Area(const SDL_Vertex* t) {
    return std::abs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                    (t[2].position.x - t[0].position.x) * (t[1].position.y - t[0].position.y)) /
           2;
}

// A parallelogram as the render system gives it: two triangles sharing a diagonal.
std::vector<SDL_Vertex> Quad(SDL_FPoint origin, SDL_FPoint across, SDL_FPoint down) {
    auto corner = [&](float a, float d) {
        return At(origin.x + across.x * a + down.x * d, origin.y + across.y * a + down.y * d, a, d);
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
}

struct Case {
    const char* name;
    std::vector<SDL_Vertex> in;
    int texture;
    bool kept;
};

TEST(TriangleSplitter, CutsOnlyWhatTheFillerCannotDraw) {
    const Case cases[] = {
        {"upright full screen", Quad({0, 0}, {2340, 0}, {0, 1080}), 2340, true},
        {"upright mirrored", Quad({2340, 0}, {-2340, 0}, {0, 1080}), 2340, true},
        {"small turned", Quad({10, 10}, {200, 30}, {-30, 200}), 200, true},
        {"turned a quarter", Quad({0, 200}, {0, -200}, {200, 0}), 200, true},
        // SDL would copy these as if unturned.
        {"turned a quarter and mirrored", Quad({0, 0}, {0, 200}, {200, 0}), 200, false},
        {"large, turned a quarter and mirrored", Quad({0, 0}, {0, 2000}, {1000, 0}), 2000, false},
        {"large turned", Quad({189, 232}, {1513, -70}, {28, 605}), 1515, false},
        {"large upright triangle alone",
         {At(0, 0, 0, 0), At(2000, 0, 1, 0), At(0, 1000, 0, 1)},
         2000,
         false},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Vertex> out;
        TriangleSplitter::Split(c.in, c.texture, c.texture, out);
        ASSERT_EQ(out.size() % 3, 0u) << c.name;
        EXPECT_EQ(out.size() == c.in.size(), c.kept) << c.name;
        float before = 0;
        float after = 0;
        for (size_t i = 0; i < c.in.size(); i += 3)
            before += Area(&c.in[i]);
        for (size_t i = 0; i < out.size(); i += 3) {
            after += Area(&out[i]);
            EXPECT_TRUE(c.kept || TriangleSplitter::Fits(Area(&out[i]), c.texture, c.texture))
                << c.name;
        }
        EXPECT_NEAR(after, before, before * 1e-4) << c.name;
    }
}

// Corners on the shared diagonal of a cut quad are the same numbers on both sides, so the
// pieces meet without a gap or a seam drawn twice.
TEST(TriangleSplitter, HalvesOfAQuadShareTheirCorners) {
    std::vector<SDL_Vertex> out;
    TriangleSplitter::Split(Quad({189, 232}, {1513, -70}, {28, 605}), 1515, 1515, out);
    std::map<std::pair<float, float>, SDL_FPoint> seen;
    for (const SDL_Vertex& vertex : out) {
        auto [found, added] =
            seen.try_emplace({vertex.position.x, vertex.position.y}, vertex.tex_coord);
        EXPECT_EQ(found->second.x, vertex.tex_coord.x);
        EXPECT_EQ(found->second.y, vertex.tex_coord.y);
    }
    size_t pieces = out.size() / 3;
    // Every corner of a piece is a corner of its neighbours: a grid of (n + 1)(n + 2) / 2 points
    // per half, n + 1 of them on the diagonal.
    size_t n = static_cast<size_t>(std::lround(std::sqrt(pieces / 2)));
    EXPECT_EQ(seen.size(), (n + 1) * (n + 2) - (n + 1));
}

} // namespace
