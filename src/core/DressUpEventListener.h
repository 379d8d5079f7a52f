// Listens to a DressUpEvent and calls its response with the category name and the picked item.
#pragma once

#include "core/DressUpEvent.h"
#include "core/EventChannelListener.h"

#include "platform/objects/Ref.h"

class DressUpEventListener : public EventChannelListener<std::string, platform::Asset*> {
public:
    platform::Ref<DressUpEvent> dressUpEvent;

    using Super = EventChannelListener<std::string, platform::Asset*>;
    static void Describe(platform::TypeInfo& type);

protected:
    EventChannel<std::string, platform::Asset*>& Channel() override { return *dressUpEvent; }
};
