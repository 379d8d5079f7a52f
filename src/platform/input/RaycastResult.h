// One widget under a screen point: the object hit and the world point the pointer is at.
#pragma once

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec3.h"

namespace platform {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vec3 worldPosition;
};

} // namespace platform
