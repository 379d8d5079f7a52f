/*
 * Names a rotation's four stored parts; angle() is computed from z and w.
 */
#include "minigames/hidden/ItemRotation.h"

#include "platform/content/TypeInfo.h"

void ItemRotation::Describe(platform::TypeInfo& type) {
    type.Field("x", &ItemRotation::x);
    type.Field("y", &ItemRotation::y);
    type.Field("z", &ItemRotation::z);
    type.Field("w", &ItemRotation::w);
}
