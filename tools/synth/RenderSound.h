// Renders a sound to 16-bit samples at its rate, its loudest sample at its peak level.
#pragma once

#include "synth/Sound.h"

#include <cstdint>
#include <vector>

namespace synth {

std::vector<std::int16_t> RenderSound(const Sound& sound);

} // namespace synth
