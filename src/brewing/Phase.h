// One phase of a level: it is complete after as many actions as it lists items.
#pragma once

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <vector>

struct Phase {
    std::vector<platform::Ref<platform::GameObject>> itemsInPhase;

    static void Describe(platform::TypeInfo& type);
};
