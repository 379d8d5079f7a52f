// Raises onDown when the pointer presses on the object and onUp when that press ends, wherever
// the pointer is then: for controls that act while held.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/objects/Behaviour.h"

namespace platform {

class PressEvents : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    SceneEvent onDown;
    SceneEvent onUp;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    static void Describe(TypeInfo& type);
};

} // namespace platform
