// An invisible widget that takes touches within its rectangle, for hit areas without a picture.
#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

class RaycastTarget : public Graphic {
public:
    using Super = Graphic;
};

} // namespace platform
