// Turns picture files into pixels at the size they are drawn: SVG is rasterised at that size,
// PNG decoded and resampled to it.
#pragma once

#include "platform/sdl/SdlHandles.h"

#include <string>

namespace platform {

class PictureRasteriser {
public:
    // A 32-bit ARGB surface, or null with the reason.
    static SurfacePtr Rasterise(const std::string& file, int width, int height, std::string& error);
    // A magenta and white checker, shown where a picture cannot be drawn.
    static SurfacePtr Placeholder();
};

} // namespace platform
