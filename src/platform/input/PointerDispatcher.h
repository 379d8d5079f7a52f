// Delivers the presses, moves and releases of the one pointer: each is hit tested, then down,
// up, click, drag begin, drag and drag end go to the nearest object up the hierarchy from the
// hit widget that has a handler of that kind, and to every live handler on it. Presses and
// releases come in turn.
#pragma once

#include "platform/input/PointerEventData.h"
#include "platform/objects/Ref.h"

namespace platform {

class Engine;

class PointerDispatcher {
public:
    explicit PointerDispatcher(const Engine& engine) : engine(engine) {}

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);

    const PointerEventData& data() const { return event; }

private:
    void StartDrag(GameObject& dragged);
    void SendUp();

    RaycastResult TopHit(Vec2 position) const;
    float DragThreshold() const;

    const Engine& engine;
    PointerEventData event;
    Ref<GameObject> clickTarget;
    bool pressed = false;
    bool upPending = false;
};

} // namespace platform
