// Seeded random numbers that come out the same with every standard library.
#pragma once

#include <cstdint>
#include <random>

namespace synth {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    // Uniform in [0, 1); the standard distributions may differ between libraries.
    double Unit() { return (engine() >> 8) * (1.0 / (1 << 24)); }

private:
    std::mt19937 engine;
};

} // namespace synth
