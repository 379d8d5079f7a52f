// A cape's pictures: the picker's thumbnail and the three pictures that dress five slots.
#pragma once

#include "platform/content/DataAsset.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

class CapeDataStructure : public platform::DataAsset {
public:
    platform::Ref<platform::Picture> capeThumbnail;
    platform::Ref<platform::Picture> capeCollar;
    platform::Ref<platform::Picture> capeSleeve;
    platform::Ref<platform::Picture> capeBack;

    static void Describe(platform::TypeInfo& type);
};
