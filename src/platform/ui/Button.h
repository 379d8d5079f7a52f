// A pressable widget: a tap (down and up on it without a drag) raises onClick while it is
// interactable; a press selects it. Raising onClick from code runs the same callbacks.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/objects/Behaviour.h"

namespace platform {

class Button : public Behaviour, public IPointerDownHandler, public IPointerClickHandler {
public:
    SceneEvent onClick;
    bool interactable = true;

    void SetInteractable(bool on) { interactable = on; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeInfo& type);
};

} // namespace platform
