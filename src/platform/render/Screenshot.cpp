/*
 * Saves through the current engine's backend. hasFrame is tested before the backend is used, and
 * without a frame the preset error text is logged.
 */
#include "platform/render/Screenshot.h"

#include "platform/Engine.h"
#include "platform/render/RenderSystem.h"

namespace platform {

bool SaveScreenshot(const std::string& file) {
    const RenderSystem& rendering = Engine::Current().rendering();
    std::string error = "no frame has been drawn";
    if (rendering.hasFrame() && rendering.backend()->SavePng(file, error)) return true;
    Log::Error("Cannot save the screenshot " + file + ": " + error);
    return false;
}

} // namespace platform
