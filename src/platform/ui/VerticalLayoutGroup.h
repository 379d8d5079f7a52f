// Children in a column from the top, each keeping its own size.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    template <class T>
    static void Describe(TypeInfo<T>& type) {
        type.template Base<LinearLayoutGroup>();
    }
};

} // namespace platform
