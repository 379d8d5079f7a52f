#include "platform/ui/Button.h"

#include "platform/input/EventSystem.h"

namespace platform {

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable) return;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) onClick.Invoke();
}

} // namespace platform
