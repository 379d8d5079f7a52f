/*
 * Builds a renderer that draws into an SDL surface in memory, and hands it to a RenderSystem that
 * has no backend yet.
 */
#include "platform/headless/OffscreenRenderer.h"

#include "platform/render/RenderSystem.h"
#include "platform/services/Log.h"

namespace platform {

std::unique_ptr<SdlRenderer> OffscreenRenderer::Create(int width, int height, std::string& error,
                                                       TextRasteriser::Fonts fonts) {
    SurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        // The message is copied at once, because a later SDL call may replace it.
        error = SDL_GetError();
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(std::move(target), nullptr, std::move(fonts));
}

bool OffscreenRenderer::AttachIfNone(RenderSystem& rendering, int width, int height) {
    // An existing backend is kept and counts as success; width and height then have no effect.
    if (rendering.backend()) return true;
    std::string error;
    auto backend = Create(width, height, error);
    if (!backend) {
        Log::Error("Cannot draw offscreen: " + error);
        return false;
    }
    rendering.SetBackend(std::move(backend));
    return true;
}

} // namespace platform
