// Told when the pointer goes down and up on the object (or a child) without a drag in between.
#pragma once

namespace platform {

struct PointerEventData;

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

} // namespace platform
