// One phase of a level: it is complete after as many actions as it lists items.
#pragma once

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/TypeInfo.h"

#include <vector>

struct Phase {
    std::vector<platform::Ref<platform::GameObject>> itemsInPhase;

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("itemsInPhase", &Phase::itemsInPhase);
    }
};
