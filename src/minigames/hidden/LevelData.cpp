/*
 * Names the older layout's fields, with positions and drawing order in two separate lists.
 */
#include "minigames/hidden/LevelData.h"

#include "platform/content/TypeInfo.h"

void LevelData::Describe(platform::TypeInfo& type) {
    type.Field("bgSprite", &LevelData::bgSprite);
    type.Field("itemPositions", &LevelData::itemPositions);
    type.Field("orderInLayer", &LevelData::orderInLayer);
}
