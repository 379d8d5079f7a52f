// Children in a row from the left, each keeping its own size.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.template Base<LinearLayoutGroup>();
    }
};

} // namespace platform
