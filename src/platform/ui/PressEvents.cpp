/*
 * Passes pointer presses on as scene events; onDown needs an active, enabled component, onUp does
 * not, so disabling it mid-press does not block the release.
 */
#include "platform/ui/PressEvents.h"

#include "platform/content/TypeInfo.h"

namespace platform {

void PressEvents::OnPointerDown(PointerEventData&) {
    if (isActiveAndEnabled()) onDown.Invoke();
}

void PressEvents::OnPointerUp(PointerEventData&) {
    onUp.Invoke();
}

void PressEvents::Describe(TypeInfo& type) {
    type.Field("onDown", &PressEvents::onDown);
    type.Field("onUp", &PressEvents::onUp);
}

} // namespace platform
