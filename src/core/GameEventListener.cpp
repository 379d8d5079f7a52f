/*
 * Besides the fields and the clearing operation, this offers OnEventRaised, so content can run the
 * response without raising the channel.
 */
#include "core/GameEventListener.h"

#include "platform/content/TypeInfo.h"

void GameEventListener::Describe(platform::TypeInfo& type) {
    type.Field("gameEvent", &GameEventListener::gameEvent);
    type.Field("response", &GameEventListener::response);
    type.Operation("OnEventRaised", &GameEventListener::OnEventRaised);
    type.Operation("RemoveAllListeners", &GameEventListener::RemoveAllListeners);
}
