// A rotation as four floats (x, y, z, w); the game's pictures only turn about z.
#pragma once

#include <cmath>

namespace platform {
class TypeInfo;
}

struct ItemRotation {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    // Degrees about z.
    float angle() const { return 2 * std::atan2(z, w) * 180 / 3.14159265f; }

    static void Describe(platform::TypeInfo& type);
};
