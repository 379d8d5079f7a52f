/*
 * Exposes the outline's colour and width to content by name.
 */
#include "platform/render/Outline.h"

#include "platform/content/TypeInfo.h"

namespace platform {

void Outline::Describe(TypeInfo& type) {
    type.Field("color", &Outline::color);
    type.Field("width", &Outline::width);
}

} // namespace platform
