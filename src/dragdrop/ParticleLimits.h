// Where the particle handlers find their limits, and the shared rule of showing an effect only
// strictly between two of them.
#pragma once

#include "platform/objects/GameObject.h"

#include <string_view>

class ParticleLimits {
public:
    // The direct child of that name of the object three levels above `object`; null when there
    // is none, which is logged.
    static platform::GameObject* Find(const platform::GameObject& object, std::string_view name);
    // Hides a shown holder outside [low, high] and shows a hidden one inside (low, high); exactly
    // on a limit it keeps its state.
    static void Apply(platform::GameObject& holder, float at, float low, float high);
};
