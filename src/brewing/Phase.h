// One phase of a level: it is complete after as many actions as it lists items.
#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <vector>

struct Phase {
    std::vector<platform::Ref<platform::GameObject>> itemsInPhase;

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("itemsInPhase", &Phase::itemsInPhase);
    }
};
