// Told of each pointer move while the object is being dragged; its presence makes the object
// draggable.
#pragma once

namespace platform {

struct PointerEventData;

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

} // namespace platform
