// Registers the drawing types that content can name.
#pragma once

namespace platform {

class Engine;

void RegisterRenderTypes(Engine& engine);

} // namespace platform
