/*
 * Parses a letter, an optional accidental and an octave from 0 to 9, and gives nothing for other
 * text.
 */
#include "synth/NoteName.h"

#include <charconv>
#include <cmath>

namespace synth {

std::optional<double> NoteFrequency(std::string_view name) {
    static constexpr int semitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return {};
    int semitone = semitones[name[0] - 'A'];
    name.remove_prefix(1);
    if (!name.empty() && (name[0] == '#' || name[0] == 'b')) {
        semitone += name[0] == '#' ? 1 : -1;
        name.remove_prefix(1);
    }
    int octave = 0;
    auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), octave);
    // The number must use up the whole rest; from_chars accepts a minus sign, hence the lower
    // bound.
    if (name.empty() || failure != std::errc() || end != name.data() + name.size() || octave < 0 ||
        octave > 9)
        return {};
    // C#5 is 12 * 6 + 1 = 73, four semitones above A4, about 554.4 Hz.
    int key = 12 * (octave + 1) + semitone; // A4 is key 69
    return 440.0 * std::exp2((key - 69) / 12.0);
}

} // namespace synth
