// Finds the pairs of boxes whose bounds overlap through a uniform grid made anew at each call,
// with cells twice the size of a typical box: the work grows with the number of boxes, not
// with its square, at any crowd density.
#pragma once

#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace platform {

class PairGrid {
public:
    struct Box {
        WorldShape::Bounds bounds;
        std::uint32_t id;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>;

    // The ids of every pair of boxes whose bounds overlap or touch, each pair once, in no
    // particular order. Valid until the next call.
    std::span<const Pair> Find(std::span<const Box> boxes);

private:
    // A box as the grid holds it: its bounds and the cells it covers.
    struct Item {
        Box box;
        std::int32_t x0;
        std::int32_t y0;
        std::int32_t x1;
        std::int32_t y1;
    };

    void Measure(std::span<const Box> boxes);
    void Fill(std::span<const Box> boxes);
    void PairWithinCells();
    void PairLarge();
    std::size_t RunOf(const Item& item, std::int32_t x, std::int32_t y) const;
    template <class Visit>
    void ForEachRun(const Item& item, Visit visit) const;
    // Writes the pair down, kept only when their bounds meet: which way a pair misses is
    // unpredictable, so a branch on it costs more than the write.
    void Note(const Box& a, const Box& b);

    // The bounds of all boxes, the cells per unit and the number of cells across.
    WorldShape::Bounds field{};
    float perCell = 1;
    std::int32_t columns = 1;
    std::int32_t rows = 1;

    // Reused from call to call so that a warmed grid does not allocate.
    std::vector<float> sizes;
    std::vector<Item> items;
    // Boxes covering so many cells that a test against every box costs less.
    std::vector<Item> large;
    // Four runs of boxes per cell (see RunOf): where each starts in celled, and the end.
    std::vector<std::uint32_t> runStarts;
    std::vector<Box> celled;
    // Only grows; the first found are the pairs.
    std::vector<Pair> pairs;
    std::size_t found = 0;
};

} // namespace platform
