/*
 * Exposes the item list to the platform under the name "items".
 */
#include "dressup/DataHolder.h"

#include "platform/content/TypeInfo.h"

void DataHolder::Describe(platform::TypeInfo& type) {
    type.Field("items", &DataHolder::items);
}
