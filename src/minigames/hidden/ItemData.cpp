/*
 * Names an item's four fields for the type system; the rotation's own parts are named in
 * ItemRotation::Describe.
 */
#include "minigames/hidden/ItemData.h"

#include "platform/content/TypeInfo.h"

void ItemData::Describe(platform::TypeInfo& type) {
    type.Field("itemPosition", &ItemData::itemPosition);
    type.Field("scale", &ItemData::scale);
    type.Field("rotation", &ItemData::rotation);
    type.Field("orderInLayer", &ItemData::orderInLayer);
}
