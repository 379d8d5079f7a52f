/*
 * Turns pointer events into a selection, a pressed look and a click. Pointer-down saves the scale
 * and colour at rest and applies the pressed ones; pointer-up and disabling both end in Release,
 * which puts the saved values back. `holding` spans that time, and only then do the saved values
 * count. The click arrives as an event of its own and checks `interactable` again.
 */
#include "platform/ui/Button.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Graphic.h"

namespace platform {

namespace {

Color Shaded(Color color) {
    return {color.r * Button::pressedShade, color.g * Button::pressedShade,
            color.b * Button::pressedShade, color.a};
}

Vec3 Pressed(Vec3 scale) {
    return {scale.x * Button::pressedScale, scale.y * Button::pressedScale, scale.z};
}

} // namespace

void Button::OnPointerDown(PointerEventData&) {
    if (!interactable) return;
    if (EventSystem* events = EventSystem::current(engine()))
        events->SetSelectedGameObject(gameObject());
    // A second down before the release must not save the shrunken scale and darkened colour as
    // those at rest.
    if (!holding) {
        holding = true;
        restScale = gameObject()->localScale;
        gameObject()->localScale = Pressed(restScale);
        if (auto* graphic = gameObject()->GetComponent<Graphic>()) {
            restColor = graphic->color;
            graphic->color = Shaded(restColor);
        }
    }
    if (pressed) pressed();
}

void Button::OnPointerUp(PointerEventData&) {
    Release();
}

void Button::OnDisable() {
    Release();
}

void Button::Release() {
    if (!holding) return;
    holding = false;
    // What others set meanwhile (a carousel's scale, a greyed look) stays.
    if (gameObject()->localScale == Pressed(restScale)) gameObject()->localScale = restScale;
    // Shading the saved colour again gives the value the press set, so a match means that nobody
    // recoloured the graphic since.
    if (auto* graphic = gameObject()->GetComponent<Graphic>())
        if (graphic->color == Shaded(restColor)) graphic->color = restColor;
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
