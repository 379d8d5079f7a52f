/*
 * Opens the game's SDL window, turns its events into input and keeps the sizes used elsewhere in
 * step with it. A successful Open holds one start of SDL's video subsystem, which the destructor
 * gives back; the failing paths after that start give it back themselves. Size changes go through
 * UpdateSizes, which tells both the event translation and Screen.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/ui/Screen.h"

#include <string_view>

namespace platform {

namespace {

// Without a display SDL falls back on drivers that draw nowhere: a window there is never seen.
bool Displayless(const char* driver) {
    return driver &&
           (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
    // A driver named in the environment skips both display checks, so SDL_VIDEODRIVER=dummy opens
    // a window even without DISPLAY.
    bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#ifdef __EMSCRIPTEN__
    // The page's canvas is the display.
    constexpr bool browser = true;
#else
    constexpr bool browser = false;
#endif
    // Probing for a display that is not there makes the display libraries print their own
    // complaints, so look first.
    if (!chosen && !browser && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The driver is only known once the subsystem has started, so this check cannot move up to the
    // first one.
    if (!chosen && Displayless(SDL_GetCurrentVideoDriver())) {
        error = "no display to open a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                   (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* handle =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!handle) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // A child watching the game should not see the screen go dark.
    SDL_DisableScreenSaver();
    std::unique_ptr<SdlWindow> opened(new SdlWindow(handle));
    // The window may not get the size asked for, so the real one is passed on before the first
    // PumpEvents.
    opened->UpdateSizes();
    return opened;
}

SdlWindow::~SdlWindow() {
    SDL_DestroyWindow(handle);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::PumpEvents(InputSystem& input) {
    // Sizes come before polling, so that the first events are already handled with the current
    // ones.
    UpdateSizes();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Ignoring repeats makes a held F11 toggle once.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
            ToggleFullscreen();
        else if (event.type == SDL_WINDOWEVENT)
            UpdateSizes();
        else
            events.Handle(event, input);
    }
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(handle, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    UpdateSizes();
}

bool SdlWindow::fullscreen() const {
    // This mask includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen counts.
    return (SDL_GetWindowFlags(handle) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Vec2 SdlWindow::WindowSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlWindow::PixelSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(handle, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlWindow::UpdateSizes() {
    // On a high-density display the two sizes differ: a 1280x720 window may have 2560x1440 pixels.
    Vec2 pixels = PixelSize();
    events.SetSizes(WindowSize(), pixels);
    Screen::SetSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

} // namespace platform
