// What a camera shows: an orthographic view centred on a point, over the whole screen: its
// half-height is that of the 16:9 reference view, which a wider or taller screen shows more
// around. Screen points are pixels from the bottom-left corner; their z is the distance from the
// camera.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace platform {

class Engine;

struct CameraView {
    // Where scenes put their camera, for scenes that have none.
    Vec3 position{0, 0, -10};
    float halfHeight = 5;
    // The pixels of the screen it is shown on.
    Vec2 screenSize{1920, 1080};

    // The engine's main camera's view on its screen, or the default one when no camera is
    // enabled.
    static CameraView Main(const Engine& engine);
    // The same for the current engine, for the game's code.
    static CameraView Main();

    // The world rectangle in view.
    Rect WorldRect() const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 world) const;
};

} // namespace platform
