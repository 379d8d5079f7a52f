// A feedback delay: the sound of a bus comes back, softer each time.
#pragma once

#include <vector>

namespace synth {

struct Echo {
    double delay = 0; // seconds between repeats; 0 is no echo
    double feedback = 0.3;
    double mix = 0.3;

    // Seconds until the repeats are below -60 dB.
    double Tail() const;
    // In a loop, repeats running past the end come back in at the start.
    void Apply(std::vector<float>& samples, int rate, bool loop) const;
};

} // namespace synth
