// Registers the pointer input types content can name and starts the input system.
#pragma once

namespace platform {

class Engine;

void RegisterInputTypes(Engine& engine);

} // namespace platform
