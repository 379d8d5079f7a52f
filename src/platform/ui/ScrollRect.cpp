/*
 * Moves a content rectangle by writing its anchored position, from drag events, from LateUpdate
 * and from normalized positions. Drag events place the content under the pointer, while LateUpdate
 * measures the speed of that movement; once the drag ends, LateUpdate uses the speed to glide or
 * to spring back. These paths measure view and content afresh in the space of the content's
 * parent, and dragging and gliding share one rule for how far the content is out of bounds.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/PointerEventData.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far content pulled beyond an end shows: less and less the further it is pulled.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches the view's size but never reaches it: in a view of 100, a pull of 20 shows as
    // about 9.9 and a pull of 200 as about 52.
    float shown = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(shown, overStretch);
}

// A critically damped spring from current towards target, taking about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when elasticity is 0; the content then all but jumps to its
    // end.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates e to the power of -x, and stays between 0 and 1 however long the frame is.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        // True when the result has passed the target from either side; dropping the velocity as
        // well keeps the next step from carrying on past it.
        result = target;
        velocity = 0;
    }
    return result;
}

} // namespace

bool ScrollRect::MeasureBounds(Bounds& bounds) const {
    const GameObject* moved = content.Get();
    if (!moved || !moved->rect()) return false;
    const GameObject* space = moved->parent();
    const GameObject* view = viewport ? viewport.Get() : gameObject();
    // The content's parent is often the view itself, whose rectangle is then already in the right
    // space.
    bounds.view = view == space ? RectLayout::LocalRect(*view)
                                : RectLayout::BoundsIn(*view, RectLayout::LocalRect(*view), space);
    bounds.content = RectLayout::RectInParent(*moved);
    Vec2 pivot = moved->rect()->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Along(bounds.view.size(), axis) - Along(bounds.content.size(), axis);
        if (excess <= 0) continue;
        // Shares the missing size out by the pivot: content of 40 in a view of 100 with pivot 0.5
        // grows by 30 on both sides. Content is then never smaller than the view, which
        // OffsetToView relies on.
        float start = Along(bounds.content.min, axis) - excess * Along(pivot, axis);
        Along(bounds.content.min, axis) = start;
        Along(bounds.content.max, axis) = start + Along(bounds.view.size(), axis);
    }
    return true;
}

Vec2 ScrollRect::OffsetToView(const Bounds& bounds, Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) continue;
        float belowMin =
            Along(bounds.view.min, axis) - (Along(bounds.content.min, axis) + Along(delta, axis));
        float aboveMax =
            Along(bounds.view.max, axis) - (Along(bounds.content.max, axis) + Along(delta, axis));
        // Only one end can be out, because the content is at least as large as the view. With a
        // view of 0 to 100 and content of -50 to 150, a delta of 70 puts the left end at 20, and
        // the offset is -20.
        if (belowMin < -0.001f)
            Along(offset, axis) = belowMin;
        else if (aboveMax > 0.001f)
            Along(offset, axis) = aboveMax;
    }
    return offset;
}

bool ScrollRect::PointerInContentSpace(Vec2 screen, Vec2& point) const {
    const GameObject* moved = content.Get();
    if (!moved) return false;
    Vec3 world = CameraView::Main(engine()).ScreenToWorld(screen);
    // Measured in the parent's space, which stays put while the content moves and matches the
    // units of the anchored position.
    point = (moved->parent() ? moved->parent()->InverseTransformPoint(world) : world).xy();
    return true;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    // Callers must have checked that the content has a rectangle, as a successful MeasureBounds
    // does.
    RectTransform& rect = *content->rect();
    if (!horizontal) position.x = rect.anchoredPosition.x;
    if (!vertical) position.y = rect.anchoredPosition.y;
    rect.anchoredPosition = position;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content || !content->rect() || !PointerInContentSpace(data.position, pointerStart)) return;
    contentStart = content->rect()->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vec2 pointer;
    Bounds bounds;
    if (!dragging || !PointerInContentSpace(data.position, pointer) || !MeasureBounds(bounds))
        return;
    Vec2 current = content->rect()->anchoredPosition;
    Vec2 position = contentStart + (pointer - pointerStart);
    // The bounds hold the content where it is now, but the wanted position counts from the start
    // of the drag, so the delta is the difference between the two.
    Vec2 offset = OffsetToView(bounds, position - current);
    // Puts the content exactly at its end; for elastic movement the shortened pull is then added
    // back beyond it.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (Along(offset, axis) != 0)
                Along(position, axis) -=
                    RubberDelta(Along(offset, axis), Along(bounds.view.size(), axis));
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnDisable() {
    dragging = false;
    speed = {};
}

void ScrollRect::LateUpdate() {
    Bounds bounds;
    auto dt = static_cast<float>(engine().clock.UnscaledDeltaTime());
    if (dt <= 0 || !MeasureBounds(bounds)) return;
    Vec2 current = content->rect()->anchoredPosition;
    Vec2 offset = OffsetToView(bounds, {});
    // Leaves the position alone while the content rests within bounds, and while a drag is placing
    // it.
    if (!dragging && (offset != Vec2{} || speed != Vec2{})) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& axisSpeed = Along(speed, axis);
            if (!Moves(axis)) {
                axisSpeed = 0;
            } else if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
                float at = Along(current, axis);
                // The spring starts with the speed of the glide, so a fling that passes the end
                // runs on a little before it turns back.
                Along(position, axis) =
                    SmoothDamp(at, at + Along(offset, axis), axisSpeed, elasticity, dt);
                if (std::abs(axisSpeed) < 1) axisSpeed = 0;
            } else if (inertia) {
                // The power makes the slowdown the same at any frame rate: at a rate of 0.135, a
                // speed of 1000 falls to 135 after one second.
                axisSpeed *= std::pow(decelerationRate, dt);
                if (std::abs(axisSpeed) < 1) axisSpeed = 0;
                Along(position, axis) += axisSpeed * dt;
            } else {
                axisSpeed = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += OffsetToView(bounds, position - current);
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        Vec2 measured = (current - previousPosition) / dt;
        // Smooths the speed over several frames, so that one uneven frame doesn't decide the
        // fling: at 60 frames a second each measurement counts for a sixth.
        float blend = std::min(1.0f, dt * 10);
        speed = speed + (measured - speed) * blend;
    }
    // Stored without a drag too, so that the first frame of the next drag doesn't measure older
    // movement.
    previousPosition = content->rect()->anchoredPosition;
}

float ScrollRect::NormalizedAlong(int axis) const {
    Bounds bounds;
    if (!MeasureBounds(bounds)) return 0;
    float hidden = Along(bounds.content.size(), axis) - Along(bounds.view.size(), axis);
    float beyond = Along(bounds.view.min, axis) - Along(bounds.content.min, axis);
    // With nothing to scroll there is no range to divide by, so the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return beyond > 0 ? 1.0f : 0.0f;
    return beyond / hidden;
}

float ScrollRect::HiddenAlong(int axis) const {
    Bounds bounds;
    if (!MeasureBounds(bounds)) return 0;
    return std::max(0.0f, Along(bounds.content.size(), axis) - Along(bounds.view.size(), axis));
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    Bounds bounds;
    if (!MeasureBounds(bounds)) return;
    float hidden = Along(bounds.content.size(), axis) - Along(bounds.view.size(), axis);
    float wanted = Along(bounds.view.min, axis) - value * hidden;
    // Shifts by the distance between the wanted and the present lower end: with a view from 0 and
    // 100 hidden, a value of 0.25 puts that end at -25. An axis closed to dragging moves too,
    // since this bypasses SetContentPosition.
    Along(content->rect()->anchoredPosition, axis) += wanted - Along(bounds.content.min, axis);
    // Otherwise a glide still under way would carry the content off the position just set.
    Along(speed, axis) = 0;
}

void ScrollRect::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollRect::Describe(TypeInfo& type) {
    type.Field("content", &ScrollRect::content);
    type.Field("viewport", &ScrollRect::viewport);
    type.Field("horizontal", &ScrollRect::horizontal);
    type.Field("vertical", &ScrollRect::vertical);
    type.Field("movementType", &ScrollRect::movementType);
    type.Field("elasticity", &ScrollRect::elasticity);
    type.Field("inertia", &ScrollRect::inertia);
    type.Field("decelerationRate", &ScrollRect::decelerationRate);
    type.Operation("StopMovement", &ScrollRect::StopMovement);
    type.Operation("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    type.Operation("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

} // namespace platform
