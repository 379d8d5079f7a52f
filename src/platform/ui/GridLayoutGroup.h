// Children in a grid of equal cells, filled line by line from a start corner.
#pragma once

#include "platform/content/EnumTraits.h"
#include "platform/ui/LayoutGroup.h"

#include <utility>

namespace platform {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    // Which way a line of cells runs before the next line starts.
    enum class Axis { Horizontal, Vertical };
    // Flexible fits as many cells in a line as the rectangle holds.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    using Super = LayoutGroup;
    static void Describe(TypeInfo& type);

protected:
    void ArrangeChildren(const std::vector<RectTransform*>& children, const Rect& area) override;

private:
    // How many cells fit along the axis in the rectangle's free space.
    int CellsFitting(int axis, const Rect& area) const;
};

template <>
struct EnumTraits<GridLayoutGroup::Corner> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, GridLayoutGroup::Corner> names[] = {
        {"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
        {"UpperRight", GridLayoutGroup::Corner::UpperRight},
        {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
        {"LowerRight", GridLayoutGroup::Corner::LowerRight}};
};

template <>
struct EnumTraits<GridLayoutGroup::Axis> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, GridLayoutGroup::Axis> names[] = {
        {"Horizontal", GridLayoutGroup::Axis::Horizontal},
        {"Vertical", GridLayoutGroup::Axis::Vertical}};
};

template <>
struct EnumTraits<GridLayoutGroup::Constraint> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, GridLayoutGroup::Constraint> names[] = {
        {"Flexible", GridLayoutGroup::Constraint::Flexible},
        {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
        {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}};
};

} // namespace platform
