// Children in a row from the left, each keeping its own size.
#pragma once

#include "platform/ui/LinearLayoutGroup.h"

namespace platform {

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}

    using Super = LinearLayoutGroup;
};

} // namespace platform
