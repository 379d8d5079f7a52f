// The bytes of a 16-bit PCM mono WAV file, and of a sound's file in its own encoding.
#pragma once

#include "synth/Sound.h"

#include <cstdint>
#include <span>
#include <string>

namespace synth {

std::string WavFile(std::span<const std::int16_t> samples, int rate);
std::string SoundFile(std::span<const std::int16_t> samples, const Sound& sound);

} // namespace synth
