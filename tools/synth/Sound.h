// A sound to render: its notes, the buses they are mixed on, and the file it becomes.
#pragma once

#include "synth/Echo.h"
#include "synth/Note.h"

#include <cstdint>
#include <vector>

namespace synth {

struct Sound {
    int rate = 22050;
    std::uint32_t seed = 1;
    double peak = -3;           // dBFS the loudest sample is scaled to
    double length = 0;          // seconds; 0 runs until the last note and its echo have died away
    bool loop = false;          // plays again and again every `length` seconds without a seam
    bool adpcm = false;         // written as 4-bit IMA ADPCM instead of 16-bit PCM
    std::vector<Echo> buses{1}; // bus 0, for notes of no voice, is dry
    std::vector<Note> notes;
};

} // namespace synth
