// Listens to a DressUpEvent and calls its response with the category name and the picked item.
#pragma once

#include "core/DressUpEvent.h"
#include "core/EventChannelListener.h"

#include "platform/content/TypeInfo.h"
#include "platform/objects/Ref.h"

class DressUpEventListener : public EventChannelListener<std::string, platform::Asset*> {
public:
    platform::Ref<DressUpEvent> dressUpEvent;

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("dressUpEvent", &DressUpEventListener::dressUpEvent);
        type.Field("response", &DressUpEventListener::response);
        type.Operation("RemoveAllListeners", &DressUpEventListener::RemoveAllListeners);
    }

protected:
    EventChannel<std::string, platform::Asset*>& Channel() override { return *dressUpEvent; }
};
