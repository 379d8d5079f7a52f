// Seedable random numbers; the same seed gives the same game on every machine.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // Uniform in [min, max); min when the range is empty.
    int NextInt(int min, int max);
    // Uniform in [0, 1].
    float NextFloat();

    // The running engine's generator.
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();

private:
    std::uint64_t Next();
    std::uint64_t state[4];
};

} // namespace platform
