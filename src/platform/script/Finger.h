// Plays taps, drags and back presses through the engine's input, a frame at a time, as a finger
// makes them. Once the game quits it runs no more frames.
#pragma once

#include "platform/math/Vec2.h"

#include <functional>

namespace platform {

class Engine;

class Finger {
public:
    Finger(Engine& engine, std::function<void()> frame);

    void Wait(int frames);
    // Presses, and releases on the next frame.
    void Tap(Vec2 screen);
    // Presses, moves a step a frame for that many frames, and releases at the end.
    void Drag(Vec2 from, Vec2 to, int frames);
    void Back();

private:
    Engine& engine;
    std::function<void()> frame;
};

} // namespace platform
