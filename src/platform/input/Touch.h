// The state of the one pointer in this frame, seen as a touch.
#pragma once

#include "platform/math/Vec2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Stationary;
};

} // namespace platform
