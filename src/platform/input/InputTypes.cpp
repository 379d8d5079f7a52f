/*
 * Gives the engine's type registry the two component types here, each under the same name as its
 * class.
 */
#include "platform/input/InputTypes.h"

#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GraphicRaycaster.h"

namespace platform {

void RegisterInputTypes(Engine& engine) {
    engine.types.Register<EventSystem>("EventSystem");
    engine.types.Register<GraphicRaycaster>("GraphicRaycaster");
}

} // namespace platform
