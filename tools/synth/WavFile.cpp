/*
 * Lays out a mono 16-bit WAV file in memory, a 44-byte header and then the samples, or passes them
 * to the ADPCM writer when the sound asks for it.
 */
#include "synth/WavFile.h"

#include "synth/AdpcmWavFile.h"

namespace synth {

namespace {

// Lowest byte first, as RIFF requires, whatever the byte order of the machine.
void Put(std::string& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

} // namespace

std::string WavFile(std::span<const std::int16_t> samples, int rate) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2); // PCM
    Put(bytes, 1, 2); // mono
    Put(bytes, static_cast<std::uint32_t>(rate), 4);
    Put(bytes, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(bytes, 2, 2);
    Put(bytes, 16, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (std::int16_t sample : samples)
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

std::string SoundFile(std::span<const std::int16_t> samples, const Sound& sound) {
    return sound.adpcm ? AdpcmWavFile(samples, sound.rate) : WavFile(samples, sound.rate);
}

} // namespace synth
