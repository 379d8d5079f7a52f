// One note of a sound: a voice at a pitch, from its start for as long as it is held.
#pragma once

#include "synth/Voice.h"

namespace synth {

struct Note {
    Voice voice;
    int bus = 0;          // which of the sound's buses it is mixed into
    double frequency = 0; // Hz; noise has none
    double start = 0;     // seconds
    double duration = 0;  // seconds held; the release follows
};

} // namespace synth
