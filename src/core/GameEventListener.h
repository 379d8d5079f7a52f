// Listens to a GameEvent and calls its response when the channel is raised.
#pragma once

#include "core/EventChannelListener.h"
#include "core/GameEvent.h"

#include "platform/objects/Ref.h"

class GameEventListener : public EventChannelListener<> {
public:
    platform::Ref<GameEvent> gameEvent;

    using Super = EventChannelListener<>;
    static void Describe(platform::TypeInfo& type);

protected:
    EventChannel<>& Channel() override { return *gameEvent; }
};
