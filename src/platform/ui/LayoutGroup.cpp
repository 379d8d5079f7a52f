/*
 * Collects the children a group drives, leaves their order to the subclass's ArrangeChildren, and
 * offers it helpers that turn distances from the left and top edges into anchors and offsets.
 * While enabled, the group is linked in its object's rectangle, where RectLayout finds it.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/content/TypeInfo.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/RectLayout.h"

namespace platform {

void LayoutGroup::Arrange(GameObject& object, const Rect& area) {
    std::vector<RectTransform*> children;
    for (auto& child : object.children())
        if (Drives(*child)) children.push_back(child->rect());
    // Subclasses rely on getting at least one child.
    if (!children.empty()) ArrangeChildren(children, area);
}

float LayoutGroup::StartOffset(int axis, float blockSize, const Rect& area) const {
    float free = Along(area.size(), axis) - (axis == 0 ? padding.horizontal() : padding.vertical());
    return (axis == 0 ? padding.left : padding.top) +
           (free - blockSize) * AlignmentAlong(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // With both anchors on one edge, sizeDelta is the size itself. The top is anchor 1 and down is
    // negative: position 10, size 40 and pivot 0.5 give -30.
    Along(child.anchorMin, axis) = Along(child.anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    Along(child.sizeDelta, axis) = size;
    Along(child.anchoredPosition, axis) =
        axis == 0 ? position + size * child.pivot.x : -position - size * (1 - child.pivot.y);
}

void LayoutGroup::OnEnable() {
    RectLayout::Link(&RectTransform::Live::group, *this, true);
}

void LayoutGroup::OnDisable() {
    RectLayout::Link(&RectTransform::Live::group, *this, false);
}

void LayoutGroup::Describe(TypeInfo& type) {
    type.Field("padding", &LayoutGroup::padding);
    type.Field("childAlignment", &LayoutGroup::childAlignment);
}

} // namespace platform
