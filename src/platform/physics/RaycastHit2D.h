// What a 2D ray or point query hit; empty when it hit nothing.
#pragma once

#include "platform/math/Vec2.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace platform
