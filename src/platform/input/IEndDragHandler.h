// Told when the pointer dragging the object comes up.
#pragma once

namespace platform {

struct PointerEventData;

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace platform
