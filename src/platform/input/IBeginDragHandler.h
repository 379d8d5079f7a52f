// Told when a press on the object (or a child) has moved past the drag threshold.
#pragma once

namespace platform {

struct PointerEventData;

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

} // namespace platform
