#include "platform/time/Clock.h"

#include <algorithm>

namespace platform {

int Clock::BeginFrame(double unscaled) {
    unscaledDelta = std::max(0.0, unscaled);
    unscaledTime += unscaledDelta;
    delta = std::min(unscaledDelta, maximumDelta) * scale;
    time += delta;
    ++frames;
    accumulator += delta;
    // A tiny tolerance keeps 60 frames of 1/60 s at exactly 50 fixed steps.
    int steps = static_cast<int>((accumulator + 1e-9) / fixedStep);
    accumulator -= steps * fixedStep;
    if (accumulator < 0) accumulator = 0;
    return steps;
}

void Clock::BeginFixedStep() {
    inFixedStep = true;
    fixedTime += fixedStep;
}

} // namespace platform
