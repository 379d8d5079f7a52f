// Told when the pointer that went down on the object (or a child) comes up or starts a drag
// elsewhere.
#pragma once

namespace platform {

struct PointerEventData;

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

} // namespace platform
