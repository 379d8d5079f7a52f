/*
 * Builds textures from SDL surfaces in one of two forms: premultiplied pixels with a summary of
 * each row, or an SDL texture whose pixel and row lists stay empty. Both record the box of visible
 * texels, so that drawing can leave out the transparent margins. The source surface is only read,
 * and a null result means there was no surface or that SDL could not convert or upload it.
 */
#include "platform/sdl/Texture.h"

#include "platform/sdl/PixelBlend.h"
#include "platform/sdl/SurfaceRow.h"

#include <algorithm>

namespace platform {

namespace {

// Other formats count as visible all over, since the alpha is read here from the top byte of ARGB
// pixels.
PixelRect ContentOf(const SDL_Surface& surface) {
    if (surface.format->format != SDL_PIXELFORMAT_ARGB8888) return {0, 0, surface.w, surface.h};
    PixelRect content;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = SurfaceRow(surface, y);
        int left = 0;
        while (left < surface.w && row[left] >> 24 == 0)
            ++left;
        if (left == surface.w) continue;
        int right = surface.w;
        // Needs no bounds check: the scan from the left has found a visible texel in this row.
        while (row[right - 1] >> 24 == 0)
            --right;
        content = content.Union({left, y, right - left, 1});
    }
    return content;
}

} // namespace

std::unique_ptr<Texture> Texture::Premultiplied(const SDL_Surface* surface, bool smooth) {
    if (!surface) return nullptr;
    SurfacePtr argb;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(surface),
                                            SDL_PIXELFORMAT_ARGB8888, 0));
        if (!argb) return nullptr;
        // The converted copy is owned by argb, which must outlive the loop below.
        surface = argb.get();
    }
    auto texture = std::make_unique<Texture>();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->smooth = smooth;
    texture->pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    texture->rows.resize(surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const Uint32* from = SurfaceRow(*surface, y);
        Uint32* to = texture->pixels.data() + static_cast<size_t>(y) * surface->w;
        Row& row = texture->rows[y];
        // Begins as an inside-out range, so that the first visible texel sets both ends.
        row = {surface->w, 0, true};
        for (int x = 0; x < surface->w; ++x) {
            Uint32 pixel = from[x];
            Uint32 alpha = pixel >> 24;
            // Only the colours are scaled; the alpha byte is masked out of the result and put back
            // as it was.
            to[x] = alpha << 24 | (PixelBlend::Scale(pixel, alpha) & 0xffffff);
            if (alpha == 0) continue;
            row.begin = std::min(row.begin, x);
            row.end = x + 1;
        }
        // A fully transparent row becomes the empty range 0 to 0.
        if (row.end == 0) row.begin = 0;
        // Looks at the visible range only, holes included: alphas 0, 255, 128, 0 give begin 1, end
        // 3 and not opaque.
        for (int x = row.begin; x < row.end; ++x)
            row.opaque = row.opaque && to[x] >> 24 == 255;
        if (row.end > row.begin)
            texture->content = texture->content.Union({row.begin, y, row.end - row.begin, 1});
    }
    return texture;
}

std::unique_ptr<Texture> Texture::Uploaded(SDL_Renderer* renderer, const SDL_Surface* surface,
                                           bool smooth) {
    if (!surface) return nullptr;
    TexturePtr gpu(SDL_CreateTextureFromSurface(renderer, const_cast<SDL_Surface*>(surface)));
    if (!gpu) return nullptr;
    // The uploaded colours are not premultiplied, so SDL has to multiply them by alpha as it
    // blends.
    SDL_SetTextureBlendMode(gpu.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu.get(), smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    auto texture = std::make_unique<Texture>();
    texture->width = surface->w;
    texture->height = surface->h;
    texture->smooth = smooth;
    texture->content = ContentOf(*surface);
    texture->gpu = std::move(gpu);
    return texture;
}

} // namespace platform
