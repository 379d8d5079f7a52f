/*
 * Names the listener's fields and its clearing operation for content; EventChannelListener does
 * the registering and forwarding.
 */
#include "core/DressUpEventListener.h"

#include "platform/content/TypeInfo.h"

void DressUpEventListener::Describe(platform::TypeInfo& type) {
    type.Field("dressUpEvent", &DressUpEventListener::dressUpEvent);
    type.Field("response", &DressUpEventListener::response);
    type.Operation("RemoveAllListeners", &DressUpEventListener::RemoveAllListeners);
}
