#include "platform/ui/Graphic.h"

#include "platform/ui/RectLayout.h"

namespace platform {

void Graphic::OnEnable() {
    gameObject()->AddRect().live.graphic = this;
    RectLayout::RequestPass();
}

void Graphic::OnDisable() {
    RectTransform& rect = gameObject()->AddRect();
    if (rect.live.graphic == this) rect.live.graphic = nullptr;
}

} // namespace platform
