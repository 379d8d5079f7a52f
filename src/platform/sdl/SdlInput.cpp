/*
 * Handle sorts SDL events and passes mouse and finger ones to their own handlers, which share
 * holder so that one device at a time drives the pointer. A press takes the pointer when the rules
 * allow, and the matching release gives it back. Positions go through ToScreen, so SetSizes has to
 * follow the window's size.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/input/InputSystem.h"
#include "platform/services/Application.h"

#include <algorithm>

namespace platform {

void SdlInput::SetSizes(Vec2 windowSize, Vec2 pixelSize) {
    // At least 1 each way, because HandleMouse divides by it.
    window = {std::max(windowSize.x, 1.0f), std::max(windowSize.y, 1.0f)};
    pixels = pixelSize;
}

// With 200 by 100 pixels, the fractions 0.25 and 0.25 give x 50 and y 75.
Vec2 SdlInput::ToScreen(float fractionX, float fractionY) const {
    // SDL counts rows from the top, the engine from the bottom.
    return {fractionX * pixels.x, (1 - fractionY) * pixels.y};
}

void SdlInput::Handle(const SDL_Event& event, InputSystem& input) {
    switch (event.type) {
    case SDL_QUIT:
        Application::Quit();
        break;
    case SDL_KEYDOWN:
        // A held key sends repeats; only the first press counts as back.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            input.PressBack();
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouse(event, input);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        HandleFinger(event, input);
        break;
    default:
        break;
    }
}

void SdlInput::HandleMouse(const SDL_Event& event, InputSystem& input) {
    // Touches arrive as fingers too; their copies as mouse events would press twice.
    bool moved = event.type == SDL_MOUSEMOTION;
    Uint32 device = moved ? event.motion.which : event.button.which;
    if (device == SDL_TOUCH_MOUSEID || holder == Holder::Finger) return;
    if (moved) {
        input.PointerMove(ToScreen(event.motion.x / window.x, event.motion.y / window.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    Vec2 at = ToScreen(event.button.x / window.x, event.button.y / window.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        holder = Holder::Mouse;
        input.PointerDown(at);
    } else if (holder == Holder::Mouse) {
        // Reached only if the mouse took the pointer, so a release whose press was ignored sends
        // no PointerUp.
        holder = Holder::None;
        input.PointerUp(at);
    }
}

void SdlInput::HandleFinger(const SDL_Event& event, InputSystem& input) {
    const SDL_TouchFingerEvent& touched = event.tfinger;
    // Both the device and the finger must match, so other fingers neither move nor release the
    // pointer.
    bool ours = holder == Holder::Finger && touched.touchId == touch && touched.fingerId == finger;
    Vec2 at = ToScreen(touched.x, touched.y);
    if (event.type == SDL_FINGERDOWN) {
        if (holder != Holder::None) return;
        holder = Holder::Finger;
        touch = touched.touchId;
        finger = touched.fingerId;
        input.PointerDown(at);
    } else if (!ours) {
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        input.PointerMove(at);
    } else {
        holder = Holder::None;
        input.PointerUp(at);
    }
}

} // namespace platform
