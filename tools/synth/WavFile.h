// The bytes of a 16-bit PCM mono WAV file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace synth {

std::string WavFile(std::span<const std::int16_t> samples, int rate);

} // namespace synth
