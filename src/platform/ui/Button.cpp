/*
 * Answers pointer events while interactable: a press selects the object if there is a current
 * event system, and a click invokes onClick. When not interactable, both are ignored.
 */
#include "platform/ui/Button.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"

namespace platform {

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable) return;
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void Button::OnPointerClick(PointerEventData&) {
    if (interactable) onClick.Invoke();
}

void Button::Describe(TypeInfo& type) {
    type.Field("onClick", &Button::onClick);
    type.Field("interactable", &Button::interactable);
    type.Operation("SetInteractable", &Button::SetInteractable);
}

} // namespace platform
