// One widget under a screen point: the object hit and the world point the pointer is at.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

namespace platform {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vec3 worldPosition;
};

} // namespace platform
