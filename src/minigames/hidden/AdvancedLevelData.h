// One layout of the hidden-object picture: its background and, entry i for hidden object i,
// where each object lies.
#pragma once

#include "minigames/hidden/ItemData.h"

#include "platform/content/DataAsset.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <vector>

class AdvancedLevelData : public platform::DataAsset {
public:
    platform::Ref<platform::Picture> bgSprite;
    std::vector<ItemData> items;

    static void Describe(platform::TypeInfo& type);
};
