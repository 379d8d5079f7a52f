// A pressable widget: a tap (down and up on it without a drag) raises onClick while it is
// interactable; a press selects it. Raising onClick from code runs the same callbacks.
// While held it shows that it is pressed (smaller and darker) and every press is told to
// `pressed`, so that a game gives all its buttons one sound.
#pragma once

#include "platform/content/SceneEvent.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"

#include <functional>

namespace platform {

class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    static constexpr float pressedScale = 0.9f;
    static constexpr float pressedShade = 0.8f;
    // Told of each press of an interactable button. Set once by the game.
    static inline std::function<void()> pressed;

    SceneEvent onClick;
    bool interactable = true;

    void SetInteractable(bool on) { interactable = on; }
    bool held() const { return holding; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    static void Describe(TypeInfo& type);

protected:
    void OnDisable() override;

private:
    void Release();

    bool holding = false;
    Vec3 restScale;
    Color restColor;
};

} // namespace platform
