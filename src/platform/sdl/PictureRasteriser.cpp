/*
 * Reads a picture file whole into memory, decodes it with SDL_image and brings it to ARGB at the
 * asked size. Vector files get their size while being drawn, others by stretching afterwards. A
 * null surface passes through each step, so a failure anywhere is reported once at the end.
 */
#include "platform/sdl/PictureRasteriser.h"

#include "platform/services/ReadFile.h"

#include <SDL_image.h>

#include <filesystem>

namespace platform {

namespace {

SurfacePtr Argb(SurfacePtr surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The stretch needs both surfaces in one 32-bit format, so the source must have been through Argb
// first.
SurfacePtr Resampled(SurfacePtr source, int width, int height) {
    if (!source || (source->w == width && source->h == height)) return source;
    SurfacePtr sized(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized || SDL_SoftStretchLinear(source.get(), nullptr, sized.get(), nullptr) != 0)
        return nullptr;
    return sized;
}

} // namespace

SurfacePtr PictureRasteriser::Rasterise(const std::string& file, int width, int height,
                                        std::string& error) {
    std::optional<std::string> bytes = ReadFile(file, error);
    if (!bytes) return nullptr;
    // The stream reads straight from the bytes without a copy, so they must live until it is
    // closed.
    SDL_RWops* in = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!in) return error = SDL_GetError(), nullptr;
    SurfacePtr surface;
    // The comparison minds case: ".SVG" takes the other branch.
    if (std::filesystem::path(file).extension() == ".svg")
        surface = Argb(SurfacePtr(IMG_LoadSizedSVG_RW(in, width, height)));
    else
        surface = Resampled(Argb(SurfacePtr(IMG_Load_RW(in, 0))), width, height);
    SDL_RWclose(in);
    if (!surface) error = SDL_GetError();
    return surface;
}

SurfacePtr PictureRasteriser::Placeholder() {
    constexpr int cells = 8;
    SurfacePtr checker(
        SDL_CreateRGBSurfaceWithFormat(0, cells, cells, 32, SDL_PIXELFORMAT_ARGB8888));
    auto* pixels = static_cast<Uint32*>(checker->pixels);
    // The pitch counts bytes, four to a pixel. Even sums are white: (0,0) is white, (1,0) magenta.
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x)
            pixels[y * checker->pitch / 4 + x] = (x + y) % 2 ? 0xffff00ff : 0xffffffff;
    return checker;
}

} // namespace platform
