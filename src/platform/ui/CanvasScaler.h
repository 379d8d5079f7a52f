// Gives a root canvas reference units: the reference size fits the view, and the canvas grows
// along the other axis to fill it. Without one, a canvas unit is a screen pixel.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/objects/Behaviour.h"

namespace platform {

class CanvasScaler : public Behaviour {
public:
    Vec2 referenceResolution{1920, 1080};

    static void Describe(TypeInfo& type);
};

} // namespace platform
