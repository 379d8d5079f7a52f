// This frame's input for behaviours that poll: the one pointer as mouse button 0 and as a
// touch, and the back key as the "Cancel" button.
#pragma once

#include "platform/input/Touch.h"
#include "platform/math/Vec3.h"

#include <string_view>

namespace platform {

class Input {
public:
    // Down and up are true only in the frame the change happened; held is true from the
    // frame of the press until the frame before the release.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels from the bottom-left corner.
    static Vec3 mousePosition();

    // One while the pointer is down, including the frames it went down and came up.
    static int touchCount();
    // Throws std::out_of_range for an index at or above touchCount().
    static Touch GetTouch(int index);

    static bool GetButtonDown(std::string_view button);
};

} // namespace platform
