// Which of two objects is drawn on top: by canvas layer, then by hierarchy order.
#pragma once

#include <vector>

namespace platform {

class GameObject;

class DrawOrder {
public:
    // The sorting order of the canvas layer the object draws in (0 outside canvases), then its
    // sibling indices from the root: later in the hierarchy is drawn later, so on top.
    struct Key {
        int sortingOrder = 0;
        std::vector<int> path;
        auto operator<=>(const Key&) const = default;
    };

    static Key Of(const GameObject& object);
    static bool DrawnAbove(const GameObject& upper, const GameObject& lower) {
        return Of(upper) > Of(lower);
    }
};

} // namespace platform
