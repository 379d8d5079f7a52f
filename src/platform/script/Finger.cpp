/*
 * Turns each gesture into input calls and runs a frame after each one, so that the game meets
 * press, move and release in separate frames.
 */
#include "platform/script/Finger.h"

#include "platform/Engine.h"
#include "platform/input/InputSystem.h"

#include <algorithm>

namespace platform {

Finger::Finger(Engine& engine, std::function<void()> frame)
    : engine(engine), frame(std::move(frame)) {}

void Finger::Wait(int frames) {
    for (int i = 0; i < frames && !engine.application.quitRequested; ++i)
        frame();
}

void Finger::Tap(Vec2 screen) {
    engine.input().PointerDown(screen);
    Wait(1);
    engine.input().PointerUp(screen);
    Wait(1);
}

void Finger::Drag(Vec2 from, Vec2 to, int frames) {
    // At least one move is made, even for 0 frames. Going from x 0 to 90 in 3 frames moves to 30,
    // 60 and 90, and takes 5 frames with press and release.
    int moves = std::max(1, frames);
    InputSystem& input = engine.input();
    input.PointerDown(from);
    Wait(1);
    for (int i = 1; i <= moves; ++i) {
        input.PointerMove(from + (to - from) * (static_cast<float>(i) / moves));
        Wait(1);
    }
    input.PointerUp(to);
    Wait(1);
}

void Finger::Back() {
    engine.input().PressBack();
    Wait(1);
}

} // namespace platform
