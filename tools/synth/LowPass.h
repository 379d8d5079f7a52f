// A second-order Butterworth low-pass filter whose cutoff may move while it runs.
#pragma once

namespace synth {

class LowPass {
public:
    void SetCutoff(double hz, int rate);
    float Process(float in);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

} // namespace synth
