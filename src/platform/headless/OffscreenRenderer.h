// Frames drawn into pixels in memory by our compositor: no display and no video
// subsystem, so it works in CI without an X server. Tests, benchmarks and screenshots of
// headless runs draw with it.
#pragma once

#include "platform/sdl/SdlRenderer.h"

#include <memory>
#include <string>

namespace platform {

class RenderSystem;

class OffscreenRenderer {
public:
    // A backend drawing frames of that size; null with the reason.
    static std::unique_ptr<SdlRenderer>
    Create(int width, int height, std::string& error,
           TextRasteriser::Fonts fonts = TextRasteriser::InstalledFonts());
    // Gives the engine an offscreen backend unless it draws somewhere already; false, with an
    // error logged, when none can be made.
    static bool AttachIfNone(RenderSystem& rendering, int width, int height);
};

} // namespace platform
