/*
 * Links the graphic into its rect's live record while it is enabled, and registers its color and
 * raycast flag by name.
 */
#include "platform/ui/Graphic.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/RectLayout.h"

namespace platform {

void Graphic::OnEnable() {
    RectLayout::Link(&RectTransform::Live::graphic, *this, true);
}

void Graphic::OnDisable() {
    RectLayout::Link(&RectTransform::Live::graphic, *this, false);
}

void Graphic::Describe(TypeInfo& type) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace platform
