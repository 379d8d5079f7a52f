/*
 * Finds the widgets under a point by walking each canvas's object tree. RaycastAll turns the
 * screen point into a world point, lets the raycasters registered with the engine add their hits
 * to one list, then sorts it by draw order. For each canvas, Raycast brings the point into the
 * space of the canvas's parent, and Visit carries it down from object to object.
 */
#include "platform/input/GraphicRaycaster.h"

#include "platform/Engine.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>

namespace platform {

namespace {

// What one walk shares between its calls. The hits belong to the caller and are only added to; the
// clippers work as a stack.
struct Search {
    Vec3 world;
    std::vector<RaycastResult>& hits;
    // The viewports of the scroll views above: what they hide takes no touch either.
    std::vector<const GameObject*> clippers;
};

// The point, given in the parent's space, in the object's own space; false when the object is
// scaled flat and so covers nothing. A rectangle is where the last layout put it, as it was
// drawn: fixed steps that move it before the press is tested must not take it from under the
// finger.
bool ToLocal(const GameObject& object, Vec2& point) {
    Vec3 scale = object.localScale;
    if (scale.x == 0 || scale.y == 0) return false;
    const RectTransform* rect = object.rect();
    Vec2 at = rect && rect->live.placedAt ? *rect->live.placedAt : object.localPosition.xy();
    // Undoes the placement in reverse: position, then rotation, then scale. With the object at
    // (100, 50), turned 90 degrees and scaled by 2, the point (100, 70) gives (0, 20), then (20,
    // 0), then (10, 0).
    Vec2 offset = Rotated(point - at, -object.localRotation);
    point = {offset.x / scale.x, offset.y / scale.y};
    return true;
}

void Visit(const GameObject& object, Vec2 point, const Rect& parentRect, bool top, Search& search) {
    if (!object.activeInHierarchy()) return;
    RectTransform* rect = object.rect();
    // Still in the parent's space here, so reach is tested before ToLocal changes the point. A
    // miss skips the whole subtree.
    if (rect && ((!top && rect->live.canvas) || !rect->live.reach.Contains(point))) return;
    if (!ToLocal(object, point)) return;
    Rect own;
    if (rect) {
        own = rect->LocalRect(parentRect);
        Graphic* graphic = rect->live.graphic;
        if (graphic && own.Contains(point) && graphic->raycastTarget)
            search.hits.push_back({const_cast<GameObject*>(&object), search.world});
    }
    // Remembered so that this object's scroll views clip its descendants but not its siblings.
    size_t clippersBefore = search.clippers.size();
    for (auto& component : object.components())
        if (auto* scroll = dynamic_cast<const ScrollRect*>(component.get());
            scroll && scroll->isActiveAndEnabled())
            search.clippers.push_back(scroll->viewport ? scroll->viewport.Get() : &object);
    // A viewport hides its children outside its rectangle; other objects' children may stick out
    // and still be hit.
    const bool clipped =
        rect && !own.Contains(point) &&
        std::find(search.clippers.begin(), search.clippers.end(), &object) != search.clippers.end();
    if (!clipped)
        for (auto& child : object.children())
            Visit(*child, point, own, false, search);
    search.clippers.resize(clippersBefore);
}

} // namespace

void GraphicRaycaster::Raycast(Vec3 worldPoint, std::vector<RaycastResult>& hits) const {
    const GameObject& canvas = *gameObject();
    if (!canvas.rect() || !canvas.rect()->live.canvas) return;
    const GameObject* parent = canvas.parent();
    // Visit expects the point in the parent's space, which for a root is world space.
    Vec2 point = (parent ? parent->InverseTransformPoint(worldPoint) : worldPoint).xy();
    Rect parentRect = parent ? RectLayout::LocalRect(*parent) : Rect{};
    Search search{worldPoint, hits, {}};
    Visit(canvas, point, parentRect, true, search);
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(Vec2 screenPoint) {
    return RaycastAll(Engine::Current(), screenPoint);
}

std::vector<RaycastResult> GraphicRaycaster::RaycastAll(const Engine& engine, Vec2 screenPoint) {
    Vec3 world = CameraView::Main(engine).ScreenToWorld(screenPoint);
    std::vector<RaycastResult> hits;
    for (GraphicRaycaster* raycaster : engine.raycasters().items())
        raycaster->Raycast(world, hits);
    if (hits.size() < 2) return hits;
    std::vector<std::pair<DrawOrder::Key, RaycastResult>> ordered;
    ordered.reserve(hits.size());
    for (auto& hit : hits)
        ordered.emplace_back(DrawOrder::Of(*hit.gameObject), hit);
    // Greatest key first. Equal keys keep the order they were found in: 3, 7, 7 becomes 7, 7, 3
    // with the two 7s unswapped.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < hits.size(); ++i)
        hits[i] = ordered[i].second;
    return hits;
}

void GraphicRaycaster::OnEnable() {
    engine().raycasters().Add(*this);
}

void GraphicRaycaster::OnDisable() {
    engine().raycasters().Remove(*this);
}

} // namespace platform
