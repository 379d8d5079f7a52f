/*
 * Runs a bus through a circular delay line that feeds back into itself, and works out how long the
 * repeats stay audible.
 */
#include "synth/Echo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace synth {

double Echo::Tail() const {
    if (delay <= 0 || mix <= 0) return 0;
    if (feedback <= 0) return delay;
    // With mix and feedback at 0.3 this gives 5, so the tail lasts six delays: the sixth repeat is
    // at 0.3 to the sixth, about 0.0007.
    double repeats = std::ceil(std::log(0.001 / mix) / std::log(feedback));
    return delay * std::max(1.0, repeats + 1);
}

void Echo::Apply(std::vector<float>& samples, int rate, bool loop) const {
    std::size_t length = static_cast<std::size_t>(std::lround(delay * rate));
    if (length == 0 || samples.empty()) return;
    std::vector<float> line(length, 0.0f);
    std::size_t at = 0;
    auto step = [&](float in) {
        float back = line[at];
        line[at] = in + static_cast<float>(feedback) * back;
        at = (at + 1) % length;
        return in + static_cast<float>(mix) * back;
    };
    // One pass first fills the delay line with the end of the loop.
    if (loop)
        for (float sample : samples)
            step(sample);
    for (float& sample : samples)
        sample = step(sample);
}

} // namespace synth
