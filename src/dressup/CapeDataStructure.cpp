/*
 * Registers the four pictures as fields; Character::ChangeCape reads all but the thumbnail.
 */
#include "dressup/CapeDataStructure.h"

#include "platform/content/TypeInfo.h"

void CapeDataStructure::Describe(platform::TypeInfo& type) {
    type.Field("capeThumbnail", &CapeDataStructure::capeThumbnail);
    type.Field("capeCollar", &CapeDataStructure::capeCollar);
    type.Field("capeSleeve", &CapeDataStructure::capeSleeve);
    type.Field("capeBack", &CapeDataStructure::capeBack);
}
