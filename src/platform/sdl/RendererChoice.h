// Which renderer draws in a window: the GPU through SDL, our own compositor, or the one that
// suits the GL driver (the compositor where GL itself draws in software).
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class RendererChoice { Automatic, Gpu, Software };

// "gpu" or "software"; nothing for any other word.
std::optional<RendererChoice> RendererChoiceNamed(std::string_view name);
// Whether a GL renderer string names a rasteriser that draws on the processor (Mesa's llvmpipe,
// softpipe, swrast; a browser's SwiftShader), where our compositor is several times faster.
bool IsSoftwareRasteriser(std::string_view glRenderer);

} // namespace platform
