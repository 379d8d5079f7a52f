#include "platform/ui/Graphic.h"

#include "platform/ui/RectLayout.h"

namespace platform {

void Graphic::OnEnable() {
    gameObject()->AddRect().widgets.graphic = this;
    RectLayout::RequestPass();
}

void Graphic::OnDisable() {
    RectTransform& rect = gameObject()->AddRect();
    if (rect.widgets.graphic == this) rect.widgets.graphic = nullptr;
}

} // namespace platform
