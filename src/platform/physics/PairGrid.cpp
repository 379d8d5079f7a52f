#include "platform/physics/PairGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

bool BoundsMeet(const WorldShape::Bounds& a, const WorldShape::Bounds& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) &
           (b.min.y <= a.max.y);
}

// The cell along one axis holding a coordinate. Monotonic in the coordinate, so a box's cells
// hold every point of it; a coordinate that is not a number lands in the first cell.
std::int32_t CellOf(float at, float origin, float perCell, std::int32_t count) {
    // No coordinate is below the origin, so truncating is rounding down.
    float index = (at - origin) * perCell;
    if (!(index >= 0)) return 0;
    return index < static_cast<float>(count) ? static_cast<std::int32_t>(index) : count - 1;
}

} // namespace

inline void PairGrid::Note(const Box& a, const Box& b) {
    pairs[found] = {a.id, b.id};
    found += BoundsMeet(a.bounds, b.bounds);
}

std::span<const PairGrid::Pair> PairGrid::Find(std::span<const Box> boxes) {
    found = 0;
    if (boxes.size() < 2) return {};
    Measure(boxes);
    Fill(boxes);
    PairWithinCells();
    PairLarge();
    return {pairs.data(), found};
}

// Cells twice as wide as the median box, so most boxes cover one to four of them, widened until
// there are at most two cells per box however far apart the boxes stand. The median of a few
// boxes taken evenly is near enough: the size only sets the speed.
void PairGrid::Measure(std::span<const Box> boxes) {
    field = boxes.front().bounds;
    for (const Box& box : boxes) {
        const WorldShape::Bounds& bounds = box.bounds;
        field.min = {std::min(field.min.x, bounds.min.x), std::min(field.min.y, bounds.min.y)};
        field.max = {std::max(field.max.x, bounds.max.x), std::max(field.max.y, bounds.max.y)};
    }
    constexpr std::size_t samples = 32;
    const std::size_t stride = std::max<std::size_t>(1, boxes.size() / samples);
    sizes.clear();
    for (std::size_t i = 0; i < boxes.size(); i += stride) {
        const WorldShape::Bounds& bounds = boxes[i].bounds;
        sizes.push_back(std::max(bounds.max.x - bounds.min.x, bounds.max.y - bounds.min.y));
    }
    auto median = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), median, sizes.end());
    const float width = field.max.x - field.min.x;
    const float height = field.max.y - field.min.y;
    const double budget = 2.0 * static_cast<double>(boxes.size());
    float cell = std::max(
        {2 * *median, width / static_cast<float>(budget), height / static_cast<float>(budget)});
    // Boxes that are all points, all in one place.
    if (!(cell > 0)) cell = 1;
    auto across = [&](float span) {
        double count = std::floor(static_cast<double>(span) / cell) + 1;
        return count >= 1 ? count : 1.0;
    };
    while (across(width) * across(height) > budget)
        cell *= 2;
    perCell = 1 / cell;
    columns = static_cast<std::int32_t>(across(width));
    rows = static_cast<std::int32_t>(across(height));
}

// Where a box stands in a cell's run: first those whose lowest cell this is, then those that
// reach in from below, then from the left, then from below and left. A pair is noted only in
// the first cell both cover, which is the lowest cell of at least one of them in each axis.
std::size_t PairGrid::RunOf(const Item& item, std::int32_t x, std::int32_t y) const {
    const std::size_t place = static_cast<std::size_t>(y) * columns + x;
    return place * 4 + 2 * (x != item.x0) + (y != item.y0);
}

// Calls visit(run, counts) for each cell the box covers. Most boxes cover at most two cells
// each way: they visit their four corners, the repeated ones not counting, as a loop of one
// or two rounds guesses wrong too often.
template <class Visit>
void PairGrid::ForEachRun(const Item& item, Visit visit) const {
    if (item.x1 - item.x0 <= 1 && item.y1 - item.y0 <= 1) {
        const bool wide = item.x1 != item.x0;
        const bool tall = item.y1 != item.y0;
        visit(RunOf(item, item.x0, item.y0), true);
        visit(RunOf(item, item.x1, item.y0), wide);
        visit(RunOf(item, item.x0, item.y1), tall);
        visit(RunOf(item, item.x1, item.y1), wide & tall);
        return;
    }
    for (std::int32_t y = item.y0; y <= item.y1; ++y)
        for (std::int32_t x = item.x0; x <= item.x1; ++x)
            visit(RunOf(item, x, y), true);
}

// Counts the boxes of each run, makes each run end where the next begins, then fills the runs
// back to front.
void PairGrid::Fill(std::span<const Box> boxes) {
    // A box covering more cells than a quarter of all boxes is met sooner by a test against
    // every box than through its cells.
    const std::int64_t largeCells = static_cast<std::int64_t>(boxes.size() / 4);
    items.resize(boxes.size());
    large.resize(boxes.size());
    std::size_t small = 0;
    std::size_t big = 0;
    runStarts.assign(static_cast<std::size_t>(columns) * rows * 4 + 1, 0);
    for (const Box& box : boxes) {
        const WorldShape::Bounds& bounds = box.bounds;
        Item item{box, CellOf(bounds.min.x, field.min.x, perCell, columns),
                  CellOf(bounds.min.y, field.min.y, perCell, rows),
                  CellOf(bounds.max.x, field.min.x, perCell, columns),
                  CellOf(bounds.max.y, field.min.y, perCell, rows)};
        const std::int64_t covered =
            std::int64_t{item.x1 - item.x0 + 1} * std::int64_t{item.y1 - item.y0 + 1};
        if (covered > largeCells) {
            large[big++] = item;
            continue;
        }
        items[small++] = item;
        ForEachRun(item, [&](std::size_t run, bool counts) { runStarts[run] += counts; });
    }
    std::uint32_t total = 0;
    for (std::uint32_t& start : runStarts) {
        total += start;
        start = total;
    }
    items.resize(small);
    large.resize(big);
    // One more place, written by the corners that do not count.
    celled.resize(total + 1);
    for (const Item& item : items)
        ForEachRun(item, [&](std::size_t run, bool counts) {
            runStarts[run] -= counts;
            celled[counts ? runStarts[run] : total] = item.box;
        });
}

// In each cell, the boxes whose lowest cell it is meet every later box of the cell; those
// reaching in from below meet those reaching in from the left.
void PairGrid::PairWithinCells() {
    const std::size_t cells = static_cast<std::size_t>(columns) * rows;
    for (std::size_t place = 0; place < cells; ++place) {
        const std::uint32_t* run = runStarts.data() + place * 4;
        const Box* own = celled.data() + run[0];
        const Box* below = celled.data() + run[1];
        const Box* left = celled.data() + run[2];
        const Box* end = celled.data() + run[4];
        const std::size_t most =
            static_cast<std::size_t>(below - own) * static_cast<std::size_t>(end - own) +
            static_cast<std::size_t>(left - below) * static_cast<std::size_t>(end - left);
        if (pairs.size() < found + most) pairs.resize(2 * (found + most));
        for (const Box* a = own; a < below; ++a)
            for (const Box* b = a + 1; b < end; ++b)
                Note(*a, *b);
        for (const Box* a = below; a < left; ++a)
            for (const Box* b = left; b < celled.data() + run[3]; ++b)
                Note(*a, *b);
    }
}

void PairGrid::PairLarge() {
    for (std::size_t i = 0; i < large.size(); ++i) {
        const Item& a = large[i];
        if (pairs.size() < found + items.size() + large.size())
            pairs.resize(2 * (found + items.size() + large.size()));
        for (const Item& b : items)
            Note(a.box, b.box);
        for (std::size_t j = i + 1; j < large.size(); ++j)
            Note(a.box, large[j].box);
    }
}

} // namespace platform
