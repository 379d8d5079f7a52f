// Where one hidden object lies in one level layout.
#pragma once

#include "minigames/hidden/ItemRotation.h"

#include "platform/math/Vec3.h"

struct ItemData {
    platform::Vec3 itemPosition;
    // Starts at one, not zero, so an item that sets no scale keeps its size instead of shrinking
    // to nothing; the default rotation likewise means no turn.
    platform::Vec3 scale{1, 1, 1};
    ItemRotation rotation;
    int orderInLayer = 0;

    ItemData() = default;
    ItemData(platform::Vec3 itemPosition, platform::Vec3 scale, ItemRotation rotation,
             int orderInLayer)
        : itemPosition(itemPosition), scale(scale), rotation(rotation), orderInLayer(orderInLayer) {
    }

    static void Describe(platform::TypeInfo& type);
};
