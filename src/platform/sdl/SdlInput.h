// Turns SDL's mouse, touch and key events into the engine's one pointer and back key, and a
// closed window into a request to quit.
#pragma once

#include "platform/math/Vec2.h"

#include <SDL.h>

namespace platform {

class InputSystem;

class SdlInput {
public:
    // SDL gives the mouse in window coordinates, which are not pixels on a high-DPI screen.
    void SetSizes(Vec2 windowSize, Vec2 pixelSize);
    void Handle(const SDL_Event& event, InputSystem& input);

private:
    enum class Holder { None, Mouse, Finger };

    // Screen pixels from the bottom-left corner, from a point of the window given as a
    // fraction of its size.
    Vec2 ToScreen(float fractionX, float fractionY) const;
    void HandleMouse(const SDL_Event& event, InputSystem& input);
    void HandleFinger(const SDL_Event& event, InputSystem& input);

    Vec2 window{1, 1};
    Vec2 pixels{1, 1};
    // The pointer belongs to the mouse or to the first finger down until it lets go.
    Holder holder = Holder::None;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
};

} // namespace platform
