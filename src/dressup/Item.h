// One entry of an item list: a picture, or a cape for the capes, and its lock kind.
#pragma once

#include "dressup/StateOfItemEnum.h"

#include "platform/content/Asset.h"
#include "platform/objects/Ref.h"

struct Item {
    platform::Ref<platform::Asset> item;
    StateOfItemEnum lockedType = StateOfItemEnum::Normal;

    static void Describe(platform::TypeInfo& type);
};
