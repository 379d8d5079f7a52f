// The UI rectangle of an object: anchors and pivot in the parent's rectangle, size and offset.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/VectorMath.h"

#include <optional>

namespace platform {

class Canvas;
class Graphic;
class LayoutGroup;

// Anchors and pivot are fractions (0 = left or bottom, 1 = right or top); sizeDelta and
// anchoredPosition are in the parent's units. The rectangle spans from the anchor corners in
// the parent's rectangle plus the corner offsets; the pivot is the object's own origin.
struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};

    // Offsets of the lower-left and upper-right corners from their anchors. Setting one keeps
    // the other corner where it is.
    Vec2 offsetMin() const { return anchoredPosition - Scaled(sizeDelta, pivot); }
    Vec2 offsetMax() const { return anchoredPosition + Scaled(sizeDelta, Vec2{1, 1} - pivot); }
    void SetOffsetMin(Vec2 corner) {
        Vec2 upper = offsetMax();
        sizeDelta = upper - corner;
        anchoredPosition = corner + Scaled(sizeDelta, pivot);
    }
    void SetOffsetMax(Vec2 corner) {
        Vec2 lower = offsetMin();
        sizeDelta = corner - lower;
        anchoredPosition = lower + Scaled(sizeDelta, pivot);
    }

    // This rectangle in the parent's units, given the parent's own rectangle.
    Rect RectIn(const Rect& parent) const {
        return {parent.min + Scaled(parent.size(), anchorMin) + offsetMin(),
                parent.min + Scaled(parent.size(), anchorMax) + offsetMax()};
    }
    // Where the pivot lies in the parent's units: the object's local position.
    Vec2 PivotIn(const Rect& parent) const {
        Rect own = RectIn(parent);
        return own.min + Scaled(own.size(), pivot);
    }
    // This rectangle around its own pivot, in its own units.
    Rect LocalRect(const Rect& parent) const {
        Rect own = RectIn(parent);
        Vec2 origin = own.min + Scaled(own.size(), pivot);
        return {own.min - origin, own.max - origin};
    }
    // The anchored position that puts the pivot at that point of the parent.
    Vec2 AnchoredPositionFor(Vec2 pivotPoint, const Rect& parent) const {
        return anchoredPosition + pivotPoint - PivotIn(parent);
    }

    // What the object's enabled widgets and the last layout pass left for layout and hit
    // testing, so that they need no component search on every frame. It belongs to the object,
    // not to the rectangle's value: a copied rectangle starts afresh.
    struct Live {
        Canvas* canvas = nullptr;
        Graphic* graphic = nullptr;
        LayoutGroup* group = nullptr;
        // Where the layout last put the pivot. A local position that differs from it means
        // code moved the object, and the layout takes the move into the anchored position.
        std::optional<Vec2> placedAt;
        // The bounds, in the parent's units, of this rectangle and everything below it as last
        // laid out; hit testing skips what lies outside.
        Rect reach = Rect::Everything();

        Live() = default;
        Live(const Live&) {}
        Live& operator=(const Live&) { return *this; }
    };
    Live live;
};

} // namespace platform
