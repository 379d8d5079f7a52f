// Registers the animators, controllers and clips that content can name.
#pragma once

namespace platform {

class Engine;

void RegisterAnimationTypes(Engine& engine);

} // namespace platform
