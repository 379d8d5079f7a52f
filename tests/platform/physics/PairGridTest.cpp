/*
 * Checks that the grid's search reports the same pairs as a brute-force test of each box against
 * the later ones. Helpers build lists of bounds, and a box's index in its list serves as its id on
 * both sides. Both results end up as lower-id-first pairs in ascending order, so a plain vector
 * comparison catches missing, extra and repeated pairs alike.
 */
#include "platform/physics/PairGrid.h"
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using platform::PairGrid;
using platform::Vec2;
using Bounds = platform::WorldShape::Bounds;
using Pairs = std::vector<PairGrid::Pair>;

namespace {

Bounds At(Vec2 center, Vec2 size) {
    return {center - size * 0.5f, center + size * 0.5f};
}

// Boxes of sizes between the two, scattered over the field from its corner.
std::vector<Bounds> Scattered(int count, Vec2 corner, Vec2 field, float smallest, float largest,
                              std::uint64_t seed) {
    // The centres lie in the field, so a box may stick out of it by up to half its size.
    platform::Random random(seed);
    auto between = [&](float low, float high) { return low + (high - low) * random.NextFloat(); };
    std::vector<Bounds> boxes;
    for (int i = 0; i < count; ++i)
        boxes.push_back(
            At({between(corner.x, corner.x + field.x), between(corner.y, corner.y + field.y)},
               {between(smallest, largest), between(smallest, largest)}));
    return boxes;
}

// The boxes of a keep their indices, and those of b follow from a.size() on.
std::vector<Bounds> Joined(std::vector<Bounds> a, const std::vector<Bounds>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Unit boxes on a square lattice with the given spacing.
std::vector<Bounds> Lattice(int side, float spacing, Vec2 corner = {}) {
    std::vector<Bounds> boxes;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            boxes.push_back(At(corner + Vec2{x * spacing, y * spacing}, {1, 1}));
    return boxes;
}

// Uses <= so that touching counts as meeting: unit boxes centred at x = 0 and x = 1 share the edge
// at 0.5 and form a pair.
bool Meet(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// Every pair whose bounds meet, lower id first.
Pairs AllPairs(const std::vector<Bounds>& boxes) {
    // The nested loops already yield ascending order, so no sort is needed here.
    Pairs pairs;
    for (std::uint32_t i = 0; i < boxes.size(); ++i)
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j)
            if (Meet(boxes[i], boxes[j])) pairs.push_back({i, j});
    return pairs;
}

// The grid's pairs, lower id first, in order: a pair found twice shows.
Pairs Found(PairGrid& grid, const std::vector<Bounds>& bounds) {
    // The id is the index in the list, which makes the pairs comparable with those of AllPairs.
    std::vector<PairGrid::Box> boxes;
    for (std::uint32_t i = 0; i < bounds.size(); ++i)
        boxes.push_back({bounds[i], i});
    Pairs pairs;
    for (auto [a, b] : grid.Find(boxes))
        pairs.push_back({std::min(a, b), std::max(a, b)});
    // Sorting removes any dependence on the order in which the grid reports pairs, yet keeps
    // duplicates.
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

TEST(PairGrid, FindsEachPairWhoseBoundsMeetOnce) {
    struct Case {
        const char* name;
        std::vector<Bounds> boxes;
    };
    // Some expected results, worked out: the three corner boxes give (0,1) and (1,2), the 40 equal
    // boxes give 40 * 39 / 2 = 780 pairs. Among the zero-size boxes, the first three meet each
    // other at the origin, and the point at (5, 5) meets the upright line through it.
    const Case cases[] = {
        {"none", {}},
        {"one", {At({0, 0}, {1, 1})}},
        {"a crowd of mixed sizes", Scattered(300, {0, 0}, {30, 20}, 0.2f, 3, 1)},
        {"pairs across cell borders, edges touching", Lattice(12, 1)},
        {"pairs across cell borders, overlapping", Lattice(12, 0.9f)},
        {"corners touching only", {At({0, 0}, {1, 1}), At({1, 1}, {1, 1}), At({2, 0}, {1, 1})}},
        {"a huge box over many small ones",
         Joined({At({15, 10}, {40, 30})}, Scattered(200, {0, 0}, {30, 20}, 0.5f, 1.5f, 2))},
        {"several huge boxes over each other and many small ones",
         Joined(Scattered(6, {0, 0}, {30, 20}, 15, 25, 3),
                Scattered(200, {0, 0}, {30, 20}, 0.5f, 1.5f, 4))},
        {"a long thin box across a row",
         Joined({At({25, 0}, {50, 0.2f})}, Scattered(60, {0, -1}, {50, 2}, 0.5f, 1, 5))},
        {"all in one place", std::vector<Bounds>(40, At({3, 3}, {1, 2}))},
        {"far apart", Joined(Scattered(50, {0, 0}, {10, 10}, 0.5f, 1.5f, 6),
                             Scattered(50, {1e5f, -1e5f}, {10, 10}, 0.5f, 1.5f, 7))},
        {"negative coordinates", Scattered(200, {-1000, -500}, {30, 20}, 0.5f, 1.5f, 8)},
        {"points and zero-size boxes",
         {At({0, 0}, {0, 0}), At({0, 0}, {0, 0}), At({0.5f, 0}, {1, 1}), At({1, 1}, {0, 0}),
          At({5, 5}, {0, 0}), At({5, 5}, {0, 3}), At({9, 9}, {0, 0})}},
        {"all points in one place", std::vector<Bounds>(10, At({-2, 7}, {0, 0}))},
    };
    // One grid for every case, as the physics keeps one from step to step.
    PairGrid grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Anything the grid carried over from an earlier case would show here as a wrong pair.
        EXPECT_EQ(Found(grid, c.boxes), AllPairs(c.boxes));
    }
}

} // namespace
