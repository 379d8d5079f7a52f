/*
 * Builds the sort key of an object by climbing from it to its root, noting a sibling index at each
 * step and taking the sorting order from the nearest canvas that forms a layer.
 */
#include "platform/ui/DrawOrder.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace platform {

DrawOrder::Key DrawOrder::Of(const GameObject& object) {
    Key key;
    bool layerFound = false;
    for (const GameObject* step = &object; step; step = step->parent()) {
        key.path.push_back(step->GetSiblingIndex());
        if (layerFound) continue;
        if (auto* canvas = step->GetComponent<Canvas>();
            canvas && (canvas->overrideSorting || !step->parent() ||
                       !step->parent()->GetComponentInParent<Canvas>())) {
            key.sortingOrder = canvas->sortingOrder;
            layerFound = true;
        }
    }
    // Survivors of scene loads draw after the active scene's objects.
    Scene* scene = object.scene();
    key.path.push_back(scene && scene == &scene->engine().scenes.Survivors() ? 1 : 0);
    // The climb ran from leaf to root. Reversed, the path compares from the top down, and a
    // parent, whose path is a prefix of its child's, ranks below the child.
    std::reverse(key.path.begin(), key.path.end());
    return key;
}

} // namespace platform
