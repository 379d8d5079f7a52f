// What a pointer handler is told: where the pointer is (screen pixels from the bottom-left),
// where it went down, what it hit, and which objects took the press and the drag.
#pragma once

#include "platform/input/RaycastResult.h"
#include "platform/math/Vec2.h"

namespace platform {

struct PointerEventData {
    Vec2 position;
    // Movement since the previous event.
    Vec2 delta;
    Vec2 pressPosition;
    // The top-most widget under the pointer now, and under it when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (the nearest down handler, else the nearest click
    // handler), the widget that was hit, and the object being dragged.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    // Still a possible click: no drag has started since the press.
    bool eligibleForClick = false;
};

} // namespace platform
