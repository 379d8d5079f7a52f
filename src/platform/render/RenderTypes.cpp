/*
 * Enters Outline in the engine's type table under that same name.
 */
#include "platform/render/RenderTypes.h"

#include "platform/Engine.h"
#include "platform/render/Outline.h"

namespace platform {

void RegisterRenderTypes(Engine& engine) {
    engine.types.Register<Outline>("Outline");
}

} // namespace platform
