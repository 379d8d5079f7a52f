/*
 * Events wait in a queue until TakeEvents moves a frame's share into the taken list and sums it up
 * as the polled state. DeliverPointerEvents then replays that same list to the dispatcher, so it
 * has to follow TakeEvents, and once per frame, or handlers would hear the events again.
 */
#include "platform/input/InputSystem.h"

#include <utility>

namespace platform {

void InputSystem::PointerDown(Vec2 screen) {
    queued.push_back({Kind::Down, screen});
}

void InputSystem::PointerMove(Vec2 screen) {
    queued.push_back({Kind::Move, screen});
}

void InputSystem::PointerUp(Vec2 screen) {
    queued.push_back({Kind::Up, screen});
}

void InputSystem::PressBack() {
    // Several presses before a frame begins count as one.
    backQueued = true;
}

void InputSystem::TakeEvents() {
    back = std::exchange(backQueued, false);
    taken.clear();
    state.wentDown = state.wentUp = false;
    Vec2 start = state.position;
    bool changed = false;
    while (!queued.empty()) {
        Event event = queued.front();
        // A down while down or an up while up only moves the pointer.
        if ((event.kind == Kind::Down) == state.held && event.kind != Kind::Move)
            event.kind = Kind::Move;
        if (event.kind != Kind::Move) {
            // The event is still at the front of the queue, so the next frame starts with it.
            // Down, Move, Up, Down gives one frame Down and Move, the next Up, and a third the
            // last Down.
            if (changed) break;
            changed = true;
            state.held = event.kind == Kind::Down;
            (state.held ? state.wentDown : state.wentUp) = true;
        }
        queued.pop_front();
        state.position = event.position;
        taken.push_back(event);
    }
    // The net movement over the whole frame, not that of its last event.
    state.delta = state.position - start;
}

void InputSystem::DeliverPointerEvents() {
    for (const Event& event : taken) {
        if (event.kind == Kind::Down)
            dispatcher.Press(event.position);
        else if (event.kind == Kind::Move)
            dispatcher.Move(event.position);
        else
            dispatcher.Release(event.position);
    }
}

} // namespace platform
