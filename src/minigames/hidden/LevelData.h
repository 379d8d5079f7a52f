// The older layout of the hidden-object picture, kept so its assets still load; nothing reads it.
#pragma once

#include "platform/content/DataAsset.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <vector>

class LevelData : public platform::DataAsset {
public:
    platform::Ref<platform::Picture> bgSprite;
    std::vector<platform::Vec3> itemPositions;
    std::vector<int> orderInLayer;

    static void Describe(platform::TypeInfo& type);
};
