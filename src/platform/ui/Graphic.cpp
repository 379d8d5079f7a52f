#include "platform/ui/Graphic.h"

#include "platform/ui/RectLayout.h"

namespace platform {

void Graphic::OnEnable() {
    RectLayout::Link(&RectTransform::Live::graphic, *this, true);
}

void Graphic::OnDisable() {
    RectLayout::Link(&RectTransform::Live::graphic, *this, false);
}

} // namespace platform
