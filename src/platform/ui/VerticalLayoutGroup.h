// Children in a column from the top, each keeping its own size.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform {

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}

    using Super = LinearLayoutGroup;
};

} // namespace platform
