// Told when the pointer goes down on the object or a child without a nearer handler.
#pragma once

namespace platform {

struct PointerEventData;

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

} // namespace platform
