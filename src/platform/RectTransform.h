// The UI rectangle of an object: anchors and pivot in the parent's rectangle, size and offset.
#pragma once

#include "platform/Vec2.h"

namespace platform {

struct RectTransform {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition{0, 0};
};

} // namespace platform
