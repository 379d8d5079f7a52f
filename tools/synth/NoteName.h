// Frequencies of note names in equal temperament: "A4" is 440 Hz, "C#5" and "Db5" are one.
#pragma once

#include <optional>
#include <string_view>

namespace synth {

std::optional<double> NoteFrequency(std::string_view name);

} // namespace synth
