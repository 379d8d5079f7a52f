// How a note sounds: its wave, envelope and loudness, and how its pitch and tone move.
#pragma once

#include "synth/Envelope.h"

namespace synth {

enum class Shape { Sine, Triangle, Square, Noise };

struct Voice {
    Shape shape = Shape::Sine;
    Envelope envelope;
    double volume = 1;
    // Semitones the pitch moves while the note is held; it stays there through the release.
    double glide = 0;
    double vibratoRate = 0;  // Hz
    double vibratoDepth = 0; // semitones
    // Low-pass cutoff in Hz (0: unfiltered); it moves to lowpassEnd, when given, while held.
    double lowpass = 0;
    double lowpassEnd = 0;
};

} // namespace synth
