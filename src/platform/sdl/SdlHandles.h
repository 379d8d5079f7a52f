// Owning pointers for SDL's objects, each freed with its own function.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace platform {

// The pointer's type picks the overload, so one stateless deleter serves all four aliases. Release
// textures before their renderer: SDL_DestroyRenderer frees the textures it made, and a TexturePtr
// left over would free one again.
struct SdlFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

} // namespace platform
