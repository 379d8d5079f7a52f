// A picture, text or dot rasterised for drawing: an SDL texture for an accelerated renderer, or
// premultiplied ARGB pixels for our own compositor (software drawing keeps no SDL copy).
#pragma once

#include "platform/render/PixelRect.h"
#include "platform/sdl/SdlHandles.h"

#include <memory>
#include <vector>

namespace platform {

struct Texture {
    // The texels from the first to past the last one that is not fully transparent, and
    // whether all of those are opaque: rows the compositor copies, or skips in part.
    struct Row {
        int begin = 0;
        int end = 0;
        bool opaque = false;
    };

    int width = 0;
    int height = 0;
    // The texels that are not fully transparent lie in this box: nothing outside it shows.
    PixelRect content;
    // Sampled bilinearly where it is drawn scaled; nearest otherwise.
    bool smooth = true;
    std::vector<Uint32> pixels;
    std::vector<Row> rows;
    TexturePtr gpu;

    // The surface's pixels premultiplied, for the compositor; null without a surface.
    static std::unique_ptr<Texture> Premultiplied(const SDL_Surface* surface, bool smooth);
    // The surface uploaded to the renderer; null when either fails.
    static std::unique_ptr<Texture> Uploaded(SDL_Renderer* renderer, const SDL_Surface* surface,
                                             bool smooth);
    long long texels() const { return static_cast<long long>(width) * height; }
};

} // namespace platform
