// Children in a row or a column, each keeping its own size, with spacing between them.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;

    using Super = LayoutGroup;
    static void Describe(TypeInfo& type);

protected:
    // Axis 0 lays the children out left to right, axis 1 top to bottom.
    explicit LinearLayoutGroup(int mainAxis) : mainAxis(mainAxis) {}
    void ArrangeChildren(const std::vector<RectTransform*>& children, const Rect& area) override;

private:
    int mainAxis;
};

} // namespace platform
