// Reads a sound description (YAML, see README.md); a fault names the line and what is wrong.
#pragma once

#include "synth/Sound.h"

#include <optional>
#include <string>
#include <string_view>

namespace synth {

struct SoundFault {
    int line = 0;
    std::string message;
};

std::optional<Sound> ReadSound(std::string_view text, SoundFault& fault);

} // namespace synth
