// Which of two objects is drawn on top: by canvas layer, then by hierarchy order.
#pragma once

#include <tuple>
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
        // Spelt out: not every standard library compares vectors with <=> yet.
        bool operator>(const Key& other) const {
            return std::tie(sortingOrder, path) > std::tie(other.sortingOrder, other.path);
        }
    };

    static Key Of(const GameObject& object);
    static bool DrawnAbove(const GameObject& upper, const GameObject& lower) {
        return Of(upper) > Of(lower);
    }
};

} // namespace platform
