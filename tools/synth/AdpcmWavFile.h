// The bytes of a 4-bit IMA ADPCM mono WAV file: a quarter of the size of 16-bit PCM, for long
// music. SDL reads it as it reads PCM.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace synth {

// A block: a whole first sample, then two a byte, 512 bytes in all. Every block is whole, as
// SDL drops a short last one: the last is filled up with silence, so a loop's length should
// be a whole number of blocks (1017 samples).
constexpr int adpcmBlockBytes = 512;
constexpr int adpcmBlockSamples = (adpcmBlockBytes - 4) * 2 + 1;

std::string AdpcmWavFile(std::span<const std::int16_t> samples, int rate);

// The samples of the data chunk of such a file, block by block.
std::vector<std::int16_t> AdpcmDecode(std::span<const unsigned char> data);

} // namespace synth
