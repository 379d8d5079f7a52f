// A scroll view: dragging moves the content rectangle within the viewport; after a fling the
// content glides on and slows down, and content pulled past an end springs back. Positions and
// velocity are in the units of the content's parent (normally the viewport).
#pragma once

#include "platform/content/EnumTraits.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/math/Rect.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <utility>

namespace platform {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Elastic lets the content be pulled past its ends and springs it back; clamped stops it
    // at the ends; unrestricted lets it go anywhere.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    // The visible area; the scroll view's own object when empty.
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // About the time in seconds the content takes to spring back.
    float elasticity = 0.1f;
    bool inertia = true;
    // The part of the speed left after gliding for one second.
    float decelerationRate = 0.135f;

    Vec2 velocity() const { return speed; }
    void SetVelocity(Vec2 value) { speed = value; }
    void StopMovement() { speed = {}; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    float horizontalNormalizedPosition() const { return NormalizedAlong(0); }
    float verticalNormalizedPosition() const { return NormalizedAlong(1); }
    // How far the content reaches past the view vertically: the distance from normalized 1 to 0.
    float verticalScrollLength() const { return HiddenAlong(1); }
    Vec2 normalizedPosition() const { return {NormalizedAlong(0), NormalizedAlong(1)}; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }
    void SetNormalizedPosition(Vec2 value);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Describe(TypeInfo& type);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Rect view;
        // Grown to the view's size where it is smaller, around its pivot.
        Rect content;
    };

    bool MeasureBounds(Bounds& bounds) const;
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    // How far the content, moved by delta, must move back to stay within the view.
    Vec2 OffsetToView(const Bounds& bounds, Vec2 delta) const;
    bool PointerInContentSpace(Vec2 screen, Vec2& point) const;
    float NormalizedAlong(int axis) const;
    float HiddenAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    void SetContentPosition(Vec2 position);

    Vec2 speed;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 previousPosition;
    bool dragging = false;
};

template <>
struct EnumTraits<ScrollRect::MovementType> {
    static constexpr bool named = true;
    static constexpr std::pair<const char*, ScrollRect::MovementType> names[] = {
        {"Unrestricted", ScrollRect::MovementType::Unrestricted},
        {"Elastic", ScrollRect::MovementType::Elastic},
        {"Clamped", ScrollRect::MovementType::Clamped}};
};

} // namespace platform
