#include "synth/LowPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

void LowPass::SetCutoff(double hz, int rate) {
    // Above about half the Nyquist frequency the filter would ring instead of passing.
    double w = 2 * std::numbers::pi * std::min(hz, 0.45 * rate) / rate;
    double alpha = std::sin(w) / std::numbers::sqrt2;
    double a0 = 1 + alpha;
    double c = std::cos(w);
    b0 = (1 - c) / 2 / a0;
    b1 = (1 - c) / a0;
    b2 = b0;
    a1 = -2 * c / a0;
    a2 = (1 - alpha) / a0;
}

float LowPass::Process(float in) {
    double out = b0 * in + b1 * in1 + b2 * in2 - a1 * out1 - a2 * out2;
    in2 = in1;
    in1 = in;
    out2 = out1;
    out1 = out;
    return static_cast<float>(out);
}

} // namespace synth
