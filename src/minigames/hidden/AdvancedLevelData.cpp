/*
 * Makes a layout's background and object placements available to content by field name.
 */
#include "minigames/hidden/AdvancedLevelData.h"

#include "platform/content/TypeInfo.h"

void AdvancedLevelData::Describe(platform::TypeInfo& type) {
    type.Field("bgSprite", &AdvancedLevelData::bgSprite);
    type.Field("items", &AdvancedLevelData::items);
}
