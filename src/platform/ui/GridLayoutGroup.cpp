/*
 * Settles how many cells make a line, derives the number of lines, aligns the resulting block in
 * the padded area and turns each child's index into a column and a row. LayoutGroup::Arrange calls
 * ArrangeChildren only with children, so the line length it divides by is at least 1.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/content/TypeInfo.h"
#include "platform/math/VectorMath.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounds up: 7 children in lines of 3 give (7 + 2) / 3 = 3 lines.
int CeilDivide(int a, int b) {
    return (a + b - 1) / b;
}

} // namespace

int GridLayoutGroup::CellsFitting(int axis, const Rect& area) const {
    // With cells of 100, spacing 10 and 320 free, floor(330.001 / 110) gives 3. The result is at
    // least 1, even where no cell fits.
    float step = Along(cellSize, axis) + Along(spacing, axis);
    float free = Along(area.size(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
    // Stands for no limit and avoids dividing by zero; ArrangeChildren cuts it to the child count.
    if (step <= 0) return 1 << 20;
    // The last cell needs no spacing after it; the small extra absorbs rounding.
    return std::max(1, static_cast<int>(std::floor((free + Along(spacing, axis) + 0.001f) / step)));
}

void GridLayoutGroup::ArrangeChildren(const std::vector<RectTransform*>& children,
                                      const Rect& area) {
    int count = static_cast<int>(children.size());
    int fixed = std::max(1, constraintCount);
    int columns = CellsFitting(0, area);
    int rows = CellsFitting(1, area);
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
        rows = CeilDivide(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = fixed;
        columns = CeilDivide(count, rows);
    }
    bool byRows = startAxis == Axis::Horizontal;
    // Two children in a line with room for five make a block two cells wide, so alignment sees no
    // empty cells.
    int perLine = std::min(byRows ? columns : rows, count);
    int lines = CeilDivide(count, perLine);
    int usedColumns = byRows ? perLine : lines;
    int usedRows = byRows ? lines : perLine;

    Vec2 step = cellSize + spacing;
    Vec2 block{usedColumns * step.x - spacing.x, usedRows * step.y - spacing.y};
    Vec2 start{StartOffset(0, block.x, area), StartOffset(1, block.y, area)};
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        // Mirrors within the used cells: of 3 columns, column 0 becomes 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[i], 0, start.x + step.x * column, cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + step.y * row, cellSize.y);
    }
}

void GridLayoutGroup::Describe(TypeInfo& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize);
    type.Field("spacing", &GridLayoutGroup::spacing);
    type.Field("startCorner", &GridLayoutGroup::startCorner);
    type.Field("startAxis", &GridLayoutGroup::startAxis);
    type.Field("constraint", &GridLayoutGroup::constraint);
    type.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace platform
