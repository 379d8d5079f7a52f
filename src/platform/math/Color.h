// An RGBA colour with channels in 0..1.
#pragma once

namespace platform {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
};

} // namespace platform
