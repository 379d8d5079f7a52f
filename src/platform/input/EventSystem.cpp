#include "platform/input/EventSystem.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/EnabledList.h"

namespace platform {

EventSystem* EventSystem::current() {
    auto& systems = EnabledList<EventSystem>::Of().items();
    return systems.empty() ? nullptr : systems.back();
}

void EventSystem::OnEnable() {
    EnabledList<EventSystem>::Of().Add(*this);
}

void EventSystem::OnDisable() {
    EnabledList<EventSystem>::Of().Remove(*this);
}

void EventSystem::Describe(TypeInfo& type) {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

} // namespace platform
