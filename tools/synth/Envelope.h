// The loudness of a note over time: attack, decay, sustain while held, then release.
#pragma once

namespace synth {

struct Envelope {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.8;
    double release = 0.1;

    // Loudness (0..1) at t seconds after the note starts, when it is held for `held` seconds.
    // It starts at zero and is zero again once the release is over, so notes never click.
    double Level(double t, double held) const {
        if (t < 0) return 0;
        if (t < held) return HeldLevel(t);
        double x = (t - held) / release;
        if (x >= 1) return 0;
        // A squared curve dies away like a struck or plucked thing, not like a ramp.
        return HeldLevel(held) * (1 - x) * (1 - x);
    }

private:
    double HeldLevel(double t) const {
        if (t < attack) return t / attack;
        double x = (t - attack) / decay;
        if (x >= 1) return sustain;
        return sustain + (1 - sustain) * (1 - x) * (1 - x);
    }
};

} // namespace synth
