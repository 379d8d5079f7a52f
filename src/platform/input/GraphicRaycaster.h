// The hit tester of a canvas: finds the widgets under a point among the canvas's graphics that
// are raycast targets, enabled, on active objects, and whose rectangle holds the point. The
// widgets of a nested canvas belong to that canvas and need its own raycaster.
#pragma once

#include "platform/input/RaycastResult.h"
#include "platform/math/Vec2.h"
#include "platform/objects/Behaviour.h"

#include <vector>

namespace platform {

class GraphicRaycaster : public Behaviour {
public:
    // Adds this canvas's hits at the world point, in no particular order.
    void Raycast(Vec3 worldPoint, std::vector<RaycastResult>& hits) const;
    // The hits of every enabled raycaster of the engine at the screen point, top-most first.
    static std::vector<RaycastResult> RaycastAll(const Engine& engine, Vec2 screenPoint);
    // The same in the current engine, for the game's code.
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
