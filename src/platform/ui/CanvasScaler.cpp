/*
 * Registers the reference resolution by name; nothing is computed here.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/content/TypeInfo.h"

namespace platform {

void CanvasScaler::Describe(TypeInfo& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

} // namespace platform
