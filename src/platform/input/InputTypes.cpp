#include "platform/input/InputTypes.h"

#include "platform/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EnabledList.h"

namespace platform {

void RegisterInputTypes(Engine& engine) {
    engine.types.Register<EventSystem>("EventSystem");
    engine.types.Register<GraphicRaycaster>("GraphicRaycaster");
    engine.System<InputSystem>();
    engine.System<EnabledList<GraphicRaycaster>>();
    engine.System<EnabledList<EventSystem>>();
}

} // namespace platform
