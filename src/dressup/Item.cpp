/*
 * Exposes an item's asset and its lock kind by name.
 */
#include "dressup/Item.h"

#include "platform/content/TypeInfo.h"

void Item::Describe(platform::TypeInfo& type) {
    type.Field("item", &Item::item);
    type.Field("lockedType", &Item::lockedType);
}
