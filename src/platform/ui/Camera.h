// An orthographic camera; the main one decides which part of the world the screen shows.
// Cameras do not rotate or zoom by scale: the view is set by position and size alone.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/ui/CameraView.h"

namespace platform {

class Camera : public Behaviour {
public:
    // Half the height of the view, in world units.
    float orthographicSize = 5;

    // The first of the enabled cameras, or null.
    static Camera* main();

    CameraView view() const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return view().ScreenToWorld(screen); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return view().WorldToScreen(world); }

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
