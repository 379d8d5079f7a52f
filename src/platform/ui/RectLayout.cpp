/*
 * Computes where rectangles lie and writes the result into their objects' local positions. A pass
 * walks each hierarchy from the top: Visit fits a root canvas to the camera's view, places other
 * rectangles within their parent's, lets a layout group arrange its children, and then descends.
 * On the way back it gathers each subtree's reach, its bounds in the parent's units, for hit
 * testing. LayOutScenes covers all roots of the active and surviving scenes, Apply a single
 * subtree. The query methods at the end work rectangles out from the parents upwards and change
 * nothing.
 */
#include "platform/ui/RectLayout.h"

#include "platform/Engine.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <array>

namespace platform {

namespace {

std::array<Vec2, 4> Corners(const Rect& rect) {
    return {rect.min, Vec2{rect.min.x, rect.max.y}, rect.max, Vec2{rect.max.x, rect.min.y}};
}

bool IsRootCanvas(const GameObject& object) {
    RectTransform* rect = object.rect();
    return rect && rect->live.canvas && rect->live.canvas->isRootCanvas();
}

bool InsideCanvas(const GameObject& object) {
    // Starts at the parent, so a canvas on the object itself does not count.
    for (const GameObject* above = object.parent(); above; above = above->parent())
        if (above->rect() && above->rect()->live.canvas) return true;
    return false;
}

void DriveRootCanvas(GameObject& object, RectTransform& rect) {
    RectLayout::CanvasPlacement placement = RectLayout::PlaceRootCanvas(*rect.live.canvas);
    // With anchors and pivot in the middle, the canvas rectangle is symmetrical about the object's
    // position, which is then set to the centre of the view.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    rect.sizeDelta = placement.size;
    object.localScale = {placement.scale, placement.scale, placement.scale};
    object.SetPosition(placement.position);
}

// The bounds of a rectangle of the object's own space in its parent's units.
Rect InParentUnits(const GameObject& object, const Rect& local) {
    // An inverted rectangle stands for no area. Taken corner by corner it would turn into a real
    // one and enlarge the reach of everything above.
    if (local.min.x > local.max.x) return local;
    Rect bounds = Rect::Empty();
    // All four corners are needed, since after a rotation any of them can be the outermost.
    for (Vec2 corner : Corners(local)) {
        Vec2 point = object.localPosition.xy() +
                     Rotated(Scaled(corner, object.localScale.xy()), object.localRotation);
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

// Sets the local position from the rectangle, after taking in a move made by code; returns
// the rectangle around its pivot.
Rect Place(GameObject& object, RectTransform& rect, const Rect& parentRect, bool driven) {
    Vec2 now = object.localPosition.xy();
    // A position other than the one the last pass left means that code moved the object. The move
    // is converted into the anchored position; otherwise the lines below would overwrite it.
    // Driven children skip this, as their group decides where they go.
    if (!driven && rect.live.placedAt && *rect.live.placedAt != now)
        rect.anchoredPosition = rect.AnchoredPositionFor(now, parentRect);
    Rect inParent = rect.RectIn(parentRect);
    // A rectangle from (10, 20) with size 100 by 40 and a central pivot puts the object at (60,
    // 40) and returns (-50, -20) to (50, 20).
    Vec2 pivot = inParent.min + Scaled(inParent.size(), rect.pivot);
    object.localPosition.x = pivot.x;
    object.localPosition.y = pivot.y;
    rect.live.placedAt = pivot;
    return {inParent.min - pivot, inParent.max - pivot};
}

} // namespace

void RectLayout::RequestPass(Engine& engine) {
    engine.layout().Request();
}

void RectLayout::LayOutIfRequested() {
    if (requested) LayOutScenes();
}

void RectLayout::LayOutScenes() {
    // Cleared before the walk, so that a request made during it is kept for the next
    // LayOutIfRequested.
    requested = false;
    SceneManager& scenes = engine.scenes;
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.Survivors()})
        for (size_t i = 0; i < scene->roots().size(); ++i)
            Visit(*scene->roots()[i], {}, false, false, false);
}

void RectLayout::Apply(GameObject& root) {
    GameObject* parent = root.parent();
    // Visit cannot see the parent of the subtree it starts with, so whether a group drives the
    // root is worked out here, by the same test Visit uses for children.
    bool driven =
        parent && parent->rect() && parent->rect()->live.group && LayoutGroup::Drives(root);
    Rect reach =
        Visit(root, ParentRect(root), parent && parent->rect(), InsideCanvas(root), driven);
    // The objects above must reach wherever the subtree went, for hit testing to look there.
    for (GameObject* above = parent; above; above = above->parent()) {
        // Each step up converts the reach into the units of the next parent, the space in which
        // live.reach is kept. The union can only grow; a full pass computes it anew.
        reach = InParentUnits(*above, reach);
        if (RectTransform* rect = above->rect()) rect->live.reach = rect->live.reach.Union(reach);
    }
}

Rect RectLayout::Visit(GameObject& object, const Rect& parentRect, bool inParentRect,
                       bool insideCanvas, bool driven) {
    RectTransform* rect = object.rect();
    LayoutGroup* group = rect ? rect->live.group : nullptr;
    Rect own;
    Rect reach = Rect::Empty();
    if (rect) {
        bool rootCanvas = rect->live.canvas && !insideCanvas;
        if (rootCanvas) DriveRootCanvas(object, *rect);
        // Only a rectangle directly under another one gets its position from its anchors. A root
        // canvas was positioned just above, and a rectangle under a plain object stays where it
        // is.
        own = inParentRect && !rootCanvas ? Place(object, *rect, parentRect, driven)
                                          : rect->LocalRect(parentRect);
        reach = own;
        // Must come before the children are visited, because their visits turn the rectangles set
        // here into positions.
        if (group) group->Arrange(object, own);
    }
    bool childrenInsideCanvas = insideCanvas || (rect && rect->live.canvas);
    for (size_t i = 0; i < object.children().size(); ++i) {
        GameObject& child = *object.children()[i];
        // Below an object without a rectangle, `own` is empty and inParentRect is false, so the
        // children keep their local positions.
        reach = reach.Union(Visit(child, own, rect != nullptr, childrenInsideCanvas,
                                  group && LayoutGroup::Drives(child)));
    }
    reach = InParentUnits(object, reach);
    if (rect) rect->live.reach = reach;
    return reach;
}

RectLayout::CanvasPlacement RectLayout::PlaceRootCanvas(const Canvas& canvas) {
    const Engine& engine = canvas.engine();
    CameraView view = CameraView::Main(engine);
    Vec2 size = engine.screen().area().size();
    auto* scaler = canvas.GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
        // The smaller ratio makes the whole reference size fit. A 2000x800 screen with an 800x400
        // reference has ratios 2.5 and 2, so the canvas becomes 1000x400 units; a view 10 world
        // units high then gives a scale of 0.025. A reference side of zero or less leaves the size
        // in pixels.
        Vec2 reference = scaler->referenceResolution;
        if (reference.x > 0 && reference.y > 0)
            size = size / std::min(size.x / reference.x, size.y / reference.y);
    }
    return {size,
            view.WorldRect().height() / size.y,
            {view.position.x, view.position.y, view.position.z + canvas.planeDistance}};
}

Rect RectLayout::ParentRect(const GameObject& object) {
    return object.parent() ? LocalRect(*object.parent()) : Rect{};
}

Rect RectLayout::LocalRect(const GameObject& object) {
    RectTransform* rect = object.rect();
    if (!rect) return {};
    // Ends the climb through ParentRect: a root canvas takes its size from the screen and not from
    // its stored rectangle, so the answer does not depend on an earlier pass.
    if (IsRootCanvas(object)) {
        Vec2 half = PlaceRootCanvas(*rect->live.canvas).size * 0.5f;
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
    return BoundsIn(object, LocalRect(object), nullptr);
}

// Gives axis-aligned bounds in the space of another object, or in world space when `space` is
// null. A rotated rectangle therefore yields bounds larger than itself.
Rect RectLayout::BoundsIn(const GameObject& from, const Rect& local, const GameObject* space) {
    Rect bounds = Rect::Empty();
    for (Vec2 corner : Corners(local)) {
        Vec3 world = from.TransformPoint(corner);
        Vec2 point = (space ? space->InverseTransformPoint(world) : world).xy();
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

} // namespace platform
