/*
 * Sums the children's lengths first, so that the row or column can be aligned as one block, then
 * places each child and moves on by its size and spacing.
 */
#include "platform/ui/LinearLayoutGroup.h"

#include "platform/content/TypeInfo.h"
#include "platform/math/VectorMath.h"

namespace platform {

void LinearLayoutGroup::ArrangeChildren(const std::vector<RectTransform*>& children,
                                        const Rect& area) {
    int crossAxis = 1 - mainAxis;
    // Three children have two gaps. The list must not be empty, as size() - 1 would wrap round.
    float length = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* child : children)
        length += Along(child->sizeDelta, mainAxis);
    float position = StartOffset(mainAxis, length, area);
    for (RectTransform* child : children) {
        float size = Along(child->sizeDelta, mainAxis);
        float across = Along(child->sizeDelta, crossAxis);
        SetChildAlongAxis(*child, mainAxis, position, size);
        // Across the line each child is aligned by itself.
        SetChildAlongAxis(*child, crossAxis, StartOffset(crossAxis, across, area), across);
        position += size + spacing;
    }
}

void LinearLayoutGroup::Describe(TypeInfo& type) {
    type.Field("spacing", &LinearLayoutGroup::spacing);
}

} // namespace platform
