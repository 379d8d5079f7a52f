#include "platform/ui/Canvas.h"

#include "platform/ui/RectLayout.h"

namespace platform {

bool Canvas::isRootCanvas() const {
    for (const GameObject* above = gameObject()->parent(); above; above = above->parent())
        if (above->rect() && above->rect()->live.canvas) return false;
    return true;
}

void Canvas::OnEnable() {
    gameObject()->AddRect().live.canvas = this;
    RectLayout::RequestPass();
}

void Canvas::OnDisable() {
    RectTransform& rect = gameObject()->AddRect();
    if (rect.live.canvas == this) rect.live.canvas = nullptr;
}

} // namespace platform
