/*
 * Links the canvas into its rect's live record while enabled, which is where canvases below look
 * for it.
 */
#include "platform/ui/Canvas.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/RectLayout.h"

namespace platform {

// Starts at the parent, so the canvas does not find itself. Objects without a rect are passed
// over.
bool Canvas::isRootCanvas() const {
    for (const GameObject* above = gameObject()->parent(); above; above = above->parent())
        if (above->rect() && above->rect()->live.canvas) return false;
    return true;
}

void Canvas::OnEnable() {
    RectLayout::Link(&RectTransform::Live::canvas, *this, true);
}

void Canvas::OnDisable() {
    RectLayout::Link(&RectTransform::Live::canvas, *this, false);
}

void Canvas::Describe(TypeInfo& type) {
    type.Field("sortingOrder", &Canvas::sortingOrder);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("planeDistance", &Canvas::planeDistance);
}

} // namespace platform
