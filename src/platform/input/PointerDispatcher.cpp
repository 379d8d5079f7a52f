/*
 * Follows one pointer from press to release and calls the handlers found by climbing from the
 * object hit. Press chooses the click and drag targets, Move may turn the press into a drag, and
 * Release sends what is still due and clears the targets. The callbacks share one event object, so
 * its fields are set before a call that should show them and cleared after it.
 */
#include "platform/input/PointerDispatcher.h"

#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/objects/Guard.h"
#include "platform/ui/Screen.h"

#include <string_view>

namespace platform {

namespace {

// A behaviour must be enabled as well as on an active object; other components need only the
// active object.
bool Responds(const Component& component) {
    if (auto* behaviour = dynamic_cast<const Behaviour*>(&component))
        return behaviour->isActiveAndEnabled();
    return component.gameObject()->activeInHierarchy();
}

// The search includes the starting object. Handlers that don't respond are passed over, so a
// parent can take the event instead.
template <class Handler>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* object = from; object; object = object->parent())
        for (auto& component : object->components())
            if (dynamic_cast<Handler*>(component.get()) && Responds(*component)) return object;
    return nullptr;
}

template <class Handler>
void Execute(GameObject* target, void (Handler::*method)(PointerEventData&), PointerEventData& data,
             std::string_view what) {
    if (!target) return;
    // Index by index: a handler may add components to its object.
    for (size_t i = 0; i < target->components().size(); ++i) {
        // Whether it responds is checked just before its call, so a handler disabled by an earlier
        // one is left out.
        Component* component = target->components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && Responds(*component))
            Guarded(component, what, [&] { (handler->*method)(data); });
    }
}

} // namespace

RaycastResult PointerDispatcher::TopHit(Vec2 position) const {
    std::vector<RaycastResult> hits = GraphicRaycaster::RaycastAll(engine, position);
    return hits.empty() ? RaycastResult{} : hits.front();
}

float PointerDispatcher::DragThreshold() const {
    EventSystem* events = EventSystem::current(engine);
    float reference =
        static_cast<float>(events ? events->pixelDragThreshold : EventSystem::defaultDragThreshold);
    // The setting is in reference pixels: 10 with a reference pixel of 2 means 20 screen pixels.
    return reference * engine.screen().referencePixel();
}

void PointerDispatcher::Press(Vec2 position) {
    event = {};
    event.position = event.pressPosition = position;
    event.pointerCurrentRaycast = event.pointerPressRaycast = TopHit(position);
    GameObject* hit = event.pointerCurrentRaycast.gameObject.Get();
    event.rawPointerPress = hit;
    event.eligibleForClick = true;
    pressed = true;
    upPending = true;

    // A press anywhere but on the selected object ends the selection; a button pressed selects
    // itself.
    if (EventSystem* events = EventSystem::current(engine))
        if (GameObject* selected = events->currentSelectedGameObject();
            selected && !(hit && (hit == selected || hit->IsChildOf(selected))))
            events->SetSelectedGameObject(nullptr);

    // The selection is settled before this handler runs, so one that selects its own object keeps
    // it.
    GameObject* down = FindHandler<IPointerDownHandler>(hit);
    clickTarget = FindHandler<IPointerClickHandler>(hit);
    event.pointerPress = down ? down : clickTarget.Get();
    event.pointerDrag = FindHandler<IDragHandler>(hit);
    Execute(down, &IPointerDownHandler::OnPointerDown, event, "OnPointerDown");
}

void PointerDispatcher::Move(Vec2 position) {
    // Needs the old position, so it comes before the assignment below.
    event.delta = position - event.position;
    event.position = position;
    if (!pressed) return;
    event.pointerCurrentRaycast = TopHit(position);
    GameObject* dragged = event.pointerDrag.Get();
    // Distance counts from the press, not from the last move: with a threshold of 10, two moves of
    // 6 the same way start a drag on the second.
    if (dragged && !event.dragging && (position - event.pressPosition).Length() >= DragThreshold())
        StartDrag(*dragged);
    // The move that starts a drag also sends OnDrag, right after OnBeginDrag.
    if (event.dragging) Execute(event.pointerDrag.Get(), &IDragHandler::OnDrag, event, "OnDrag");
}

void PointerDispatcher::StartDrag(GameObject& dragged) {
    event.dragging = true;
    event.eligibleForClick = false;
    Execute(&dragged, &IBeginDragHandler::OnBeginDrag, event, "OnBeginDrag");
    // The drag took the press from another object: that one is told the pointer left it.
    if (event.pointerPress != &dragged) {
        // Sent while pointerPress still names the object losing the press. Release then sends no
        // second up, because upPending is already false.
        SendUp();
        event.pointerPress = nullptr;
    }
}

void PointerDispatcher::SendUp() {
    if (!upPending) return;
    upPending = false;
    // Climbs from the widget hit at the press, so an up reaches it even when the pointer is
    // released elsewhere.
    Execute(FindHandler<IPointerUpHandler>(event.rawPointerPress.Get()),
            &IPointerUpHandler::OnPointerUp, event, "OnPointerUp");
}

void PointerDispatcher::Release(Vec2 position) {
    // An unmoved pointer sends no extra OnDrag, but is hit tested again since the widgets under it
    // may have changed.
    if (position != event.position)
        Move(position);
    else
        event.pointerCurrentRaycast = TopHit(position);
    pressed = false;
    SendUp();
    GameObject* click = clickTarget.Get();
    // Compares click handlers, not widgets: pressing a button's label and releasing on its icon
    // still clicks the button.
    if (event.eligibleForClick && click &&
        FindHandler<IPointerClickHandler>(event.pointerCurrentRaycast.gameObject.Get()) == click)
        Execute(click, &IPointerClickHandler::OnPointerClick, event, "OnPointerClick");
    if (event.dragging)
        Execute(event.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, event, "OnEndDrag");
    event.dragging = false;
    event.eligibleForClick = false;
    event.pointerPress = nullptr;
    event.pointerDrag = nullptr;
    clickTarget = nullptr;
}

} // namespace platform
