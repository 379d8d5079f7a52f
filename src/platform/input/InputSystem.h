// Turns fed pointer and key events into each frame's input state, and delivers the pointer's
// events to handlers. Backends, tests and scripted play feed it at any time; a frame takes the
// events queued before it began, up to the pointer's second change between up and down, so a
// press and its release never share a frame and polling sees both.
#pragma once

#include "platform/input/PointerDispatcher.h"
#include "platform/math/Vec2.h"

#include <deque>
#include <vector>

namespace platform {

class Engine;

class InputSystem {
public:
    enum class Kind { Down, Move, Up };
    struct Event {
        Kind kind;
        Vec2 position;
    };

    struct PointerState {
        bool wentDown = false;
        bool held = false;
        bool wentUp = false;
        // Screen pixels from the bottom-left corner.
        Vec2 position;
        Vec2 delta;
    };

    // Pointer events go to the handlers of the engine's scenes.
    explicit InputSystem(const Engine& engine) : dispatcher(engine) {}

    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);
    void PressBack();

    const PointerState& pointer() const { return state; }
    bool backPressed() const { return back; }
    // The pointer events the frame took, in order (a down while down reads as a move).
    const std::vector<Event>& events() const { return taken; }

    // The events of the frame that begins; then, after the fixed steps, to their handlers.
    void TakeEvents();
    void DeliverPointerEvents();

private:
    std::deque<Event> queued;
    std::vector<Event> taken;
    bool backQueued = false;
    bool back = false;
    PointerState state;
    PointerDispatcher dispatcher;
};

} // namespace platform
