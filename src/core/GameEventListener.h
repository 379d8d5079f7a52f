// Listens to a GameEvent and calls its response when the channel is raised.
#pragma once

#include "core/EventChannelListener.h"
#include "core/GameEvent.h"

#include "platform/content/TypeInfo.h"
#include "platform/objects/Ref.h"

class GameEventListener : public EventChannelListener<> {
public:
    platform::Ref<GameEvent> gameEvent;

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("gameEvent", &GameEventListener::gameEvent);
        type.Field("response", &GameEventListener::response);
        type.Operation("OnEventRaised", &GameEventListener::OnEventRaised);
        type.Operation("RemoveAllListeners", &GameEventListener::RemoveAllListeners);
    }

protected:
    EventChannel<>& Channel() override { return *gameEvent; }
};
