// An invisible widget that takes touches within its rectangle, for hit areas without a picture.
#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

class RaycastTarget : public Graphic {
public:
    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.template Base<Graphic>();
    }
};

} // namespace platform
