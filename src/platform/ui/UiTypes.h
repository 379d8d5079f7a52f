// Registers the widgets, canvases and the camera that content can name.
#pragma once

namespace platform {

class Engine;

void RegisterUiTypes(Engine& engine);

} // namespace platform
