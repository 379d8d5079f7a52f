// The triangles of one frame as they are drawn, in runs of one texture and clip: consecutive
// calls that share both are joined into one draw. Comparing a frame with the one before gives
// the pixels that differ, so that a still screen is not drawn again.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/PixelRect.h"
#include "platform/sdl/Texture.h"

#include <span>
#include <vector>

namespace platform {

class FrameRuns {
public:
    struct Run {
        const Texture* texture = nullptr;
        PixelRect clip;
        // The pixels its triangles may touch, inside the clip.
        PixelRect bounds;
        size_t first = 0;
        size_t count = 0;
    };

    void Clear();
    // Appends the triangles, to the last run when they share its texture and clip.
    void Add(const Texture* texture, const PixelRect& clip,
             std::span<const DrawList::Vertex> triangles);
    const std::vector<Run>& runs() const { return all; }
    std::span<const DrawList::Vertex> VerticesOf(const Run& run) const;

    // The smallest rectangle around every pixel the two frames may draw differently; empty when
    // they draw the same.
    static PixelRect Damage(const FrameRuns& before, const FrameRuns& now);
    // Every triangle lays a texture of that size on the output one texel to a pixel, upright,
    // mirrored or turned by quarters: sampling the nearest texel draws it as filtering would.
    static bool PixelForPixel(std::span<const SDL_Vertex> triangles, int textureWidth,
                              int textureHeight);

private:
    static bool Same(const FrameRuns& a, const Run& ra, const FrameRuns& b, const Run& rb);

    std::vector<Run> all;
    std::vector<DrawList::Vertex> vertices;
};

} // namespace platform
