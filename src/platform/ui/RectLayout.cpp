#include "platform/ui/RectLayout.h"

#include "platform/Engine.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace platform {

namespace {

bool IsRootCanvas(const GameObject& object) {
    RectTransform* rect = object.rect();
    return rect && rect->widgets.canvas && rect->widgets.canvas->isRootCanvas();
}

bool InsideCanvas(const GameObject& object) {
    for (const GameObject* above = object.parent(); above; above = above->parent())
        if (above->rect() && above->rect()->widgets.canvas) return true;
    return false;
}

void DriveRootCanvas(GameObject& object, RectTransform& rect) {
    RectLayout::CanvasPlacement placement = RectLayout::PlaceRootCanvas(*rect.widgets.canvas);
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    rect.sizeDelta = placement.size;
    object.localScale = {placement.scale, placement.scale, placement.scale};
    object.SetPosition(placement.position);
}

void Place(GameObject& object, RectTransform& rect, const Rect& parentRect, bool driven) {
    Vec2 now = object.localPosition.xy();
    if (!driven && rect.laidOutAt && *rect.laidOutAt != now)
        rect.anchoredPosition = rect.AnchoredPositionFor(now, parentRect);
    Vec2 pivot = rect.PivotIn(parentRect);
    object.localPosition.x = pivot.x;
    object.localPosition.y = pivot.y;
    rect.laidOutAt = pivot;
}

} // namespace

RectLayout& RectLayout::Get() {
    return Engine::Current().System<RectLayout>();
}

void RectLayout::RequestPass() {
    Get().requested = true;
}

void RectLayout::BeginFrame() {
    if (requested) ApplyAll();
}

void RectLayout::AfterUpdates() {
    ApplyAll();
}

void RectLayout::ApplyAll() {
    Get().requested = false;
    SceneManager& scenes = Engine::Current().scenes;
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.Survivors()})
        for (size_t i = 0; i < scene->roots().size(); ++i)
            Visit(*scene->roots()[i], {}, false, false, false);
}

void RectLayout::Apply(GameObject& root) {
    GameObject* parent = root.parent();
    bool driven =
        parent && parent->rect() && parent->rect()->widgets.layout && LayoutGroup::Drives(root);
    Visit(root, ParentRect(root), parent && parent->rect(), InsideCanvas(root), driven);
}

void RectLayout::Visit(GameObject& object, const Rect& parentRect, bool inParentRect,
                       bool insideCanvas, bool driven) {
    RectTransform* rect = object.rect();
    Rect own;
    if (rect) {
        if (rect->widgets.canvas && !insideCanvas)
            DriveRootCanvas(object, *rect);
        else if (inParentRect)
            Place(object, *rect, parentRect, driven);
        own = rect->LocalRect(parentRect);
        if (LayoutGroup* group = rect->widgets.layout) group->Arrange(object, own);
    }
    bool childrenInsideCanvas = insideCanvas || (rect && rect->widgets.canvas);
    LayoutGroup* group = rect ? rect->widgets.layout : nullptr;
    for (size_t i = 0; i < object.children().size(); ++i) {
        GameObject& child = *object.children()[i];
        Visit(child, own, rect != nullptr, childrenInsideCanvas,
              group && LayoutGroup::Drives(child));
    }
}

RectLayout::CanvasPlacement RectLayout::PlaceRootCanvas(const Canvas& canvas) {
    CameraView view = CameraView::Main();
    Vec2 size = Screen::Viewport().size();
    auto* scaler = canvas.GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
        Vec2 reference = scaler->referenceResolution;
        if (reference.x > 0 && reference.y > 0)
            size = size / std::min(size.x / reference.x, size.y / reference.y);
    }
    return {size,
            2 * view.halfHeight / size.y,
            {view.position.x, view.position.y, view.position.z + canvas.planeDistance}};
}

Rect RectLayout::ParentRect(const GameObject& object) {
    return object.parent() ? LocalRect(*object.parent()) : Rect{};
}

Rect RectLayout::LocalRect(const GameObject& object) {
    RectTransform* rect = object.rect();
    if (!rect) return {};
    if (IsRootCanvas(object)) {
        Vec2 half = PlaceRootCanvas(*rect->widgets.canvas).size * 0.5f;
        return {Vec2{} - half, half};
    }
    return rect->LocalRect(ParentRect(object));
}

Rect RectLayout::RectInParent(const GameObject& object) {
    RectTransform* rect = object.rect();
    if (!rect) return {};
    if (IsRootCanvas(object)) return LocalRect(object);
    return rect->RectIn(ParentRect(object));
}

Rect RectLayout::WorldRect(const GameObject& object) {
    Rect local = LocalRect(object);
    Rect bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (Vec2 corner :
         {local.min, Vec2{local.min.x, local.max.y}, local.max, Vec2{local.max.x, local.min.y}}) {
        Vec2 world = object.TransformPoint(corner).xy();
        bounds.min = {std::min(bounds.min.x, world.x), std::min(bounds.min.y, world.y)};
        bounds.max = {std::max(bounds.max.x, world.x), std::max(bounds.max.y, world.y)};
    }
    return bounds;
}

} // namespace platform
