// Base of the widgets that set their children's rectangles: the padding kept free and where
// the block of children sits in the space left. Only active children with a rectangle take
// part; each child is anchored to the top-left corner and keeps its pivot.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/RectTransform.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace platform {

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Sets the children's rectangles for the group's own rectangle, area.
    void Arrange(GameObject& object, const Rect& area);
    static bool Drives(const GameObject& child) { return child.activeSelf() && child.rect(); }

    static void Describe(TypeInfo& type);

protected:
    virtual void ArrangeChildren(const std::vector<RectTransform*>& children, const Rect& area) = 0;
    // Where a block of that size starts along the axis, measured from the left or top edge.
    float StartOffset(int axis, float blockSize, const Rect& area) const;
    // Places the child along the axis at that distance from the left or top edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace platform
