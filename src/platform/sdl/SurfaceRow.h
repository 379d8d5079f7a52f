// The pixels of one row of a 32-bit surface, wherever its pitch puts the row.
#pragma once

#include <SDL.h>

namespace platform {

inline Uint32* SurfaceRow(SDL_Surface& surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

inline const Uint32* SurfaceRow(const SDL_Surface& surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                           y * surface.pitch);
}

} // namespace platform
