/*
 * Works out which world rectangle a camera shows and maps points between it and the screen's
 * pixels. Both conversions express the point as a fraction of one rectangle and apply it to the
 * other, so they undo each other.
 */
#include "platform/ui/CameraView.h"

#include "platform/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/Screen.h"

namespace platform {

CameraView CameraView::Main(const Engine& engine) {
    auto& cameras = engine.cameras().items();
    if (!cameras.empty()) return cameras.front()->view();
    CameraView view;
    view.screenSize = engine.screen().area().size();
    return view;
}

CameraView CameraView::Main() {
    return Main(Engine::Current());
}

Rect CameraView::WorldRect() const {
    // The reference view of the 16:9 shape, grown to the screen's shape.
    Vec2 half{halfHeight * Screen::aspect, halfHeight};
    // With halfHeight 5 the reference half size is about 8.89 by 5. A 2000x1000 screen has shape 2
    // and widens it to 10 by 5; a 1000x1000 screen heightens it to 8.89 by 8.89.
    float shape = screenSize.x / screenSize.y;
    if (shape > Screen::aspect)
        half.x = halfHeight * shape;
    else
        half.y = half.x / shape;
    return {position.xy() - half, position.xy() + half};
}

Vec3 CameraView::ScreenToWorld(Vec3 screen) const {
    Rect viewport{{0, 0}, screenSize};
    Rect world = WorldRect();
    Vec2 fraction = screen.xy() - viewport.min;
    fraction = {fraction.x / viewport.width(), fraction.y / viewport.height()};
    // Depth is only shifted: for a camera at z -10, a screen z of 10 lands on world z 0.
    return {world.min.x + fraction.x * world.width(), world.min.y + fraction.y * world.height(),
            position.z + screen.z};
}

Vec3 CameraView::WorldToScreen(Vec3 point) const {
    Rect viewport{{0, 0}, screenSize};
    Rect world = WorldRect();
    Vec2 fraction = point.xy() - world.min;
    fraction = {fraction.x / world.width(), fraction.y / world.height()};
    return {viewport.min.x + fraction.x * viewport.width(),
            viewport.min.y + fraction.y * viewport.height(), point.z - position.z};
}

} // namespace platform
