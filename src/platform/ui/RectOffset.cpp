/*
 * Registers the four edges as fields; the sums from horizontal() and vertical() are not
 * registered.
 */
#include "platform/ui/RectOffset.h"

#include "platform/content/TypeInfo.h"

namespace platform {

void RectOffset::Describe(TypeInfo& type) {
    type.Field("left", &RectOffset::left);
    type.Field("right", &RectOffset::right);
    type.Field("top", &RectOffset::top);
    type.Field("bottom", &RectOffset::bottom);
}

} // namespace platform
