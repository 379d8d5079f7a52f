/*
 * The current event system is the last item of the engine's list, which each one joins when
 * enabled and leaves when disabled. With an empty list there is none, so callers must handle null.
 */
#include "platform/input/EventSystem.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"
#include "platform/ui/EnabledList.h"

namespace platform {

EventSystem* EventSystem::current() {
    return current(Engine::Current());
}

EventSystem* EventSystem::current(const Engine& engine) {
    auto& systems = engine.eventSystems().items();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    engine().eventSystems().Add(*this);
}

void EventSystem::OnDisable() {
    engine().eventSystems().Remove(*this);
}

void EventSystem::Describe(TypeInfo& type) {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

} // namespace platform
