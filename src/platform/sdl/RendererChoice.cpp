/*
 * Matches plain words and GL renderer strings against fixed names.
 */
#include "platform/sdl/RendererChoice.h"

namespace platform {

std::optional<RendererChoice> RendererChoiceNamed(std::string_view name) {
    if (name == "gpu") return RendererChoice::Gpu;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

// A name may stand anywhere in the string, as in "llvmpipe (LLVM 15.0.6, 256 bits)"; case counts,
// and an empty string gives false.
bool IsSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

} // namespace platform
