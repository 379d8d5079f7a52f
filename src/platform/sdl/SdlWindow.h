// The game's window: size, full screen, events and the screen size the engine lays out for.
// Drawing into it is the renderer's business, which makes its own SDL renderer for window().
#pragma once

#include "platform/math/Vec2.h"
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

class SdlWindow {
public:
    struct Settings {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
    };

    // Null, and SDL's reason in error, when there is no display to open a window on.
    static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return handle; }

    // Once before each frame: the events since the last become input, and the screen takes
    // the window's current size in pixels.
    void PumpEvents(InputSystem& input);
    void ToggleFullscreen();
    bool fullscreen() const;
    // In SDL's window coordinates, and in pixels of the drawable area.
    Vec2 WindowSize() const;
    Vec2 PixelSize() const;

private:
    explicit SdlWindow(SDL_Window* handle) : handle(handle) {}
    void UpdateSizes();

    SDL_Window* handle;
    SdlInput events;
};

} // namespace platform
