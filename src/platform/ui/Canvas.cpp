#include "platform/ui/Canvas.h"

#include "platform/ui/RectLayout.h"

namespace platform {

bool Canvas::isRootCanvas() const {
    for (const GameObject* above = gameObject()->parent(); above; above = above->parent())
        if (above->rect() && above->rect()->widgets.canvas) return false;
    return true;
}

void Canvas::OnEnable() {
    gameObject()->AddRect().widgets.canvas = this;
    RectLayout::RequestPass();
}

void Canvas::OnDisable() {
    RectTransform& rect = gameObject()->AddRect();
    if (rect.widgets.canvas == this) rect.widgets.canvas = nullptr;
}

} // namespace platform
