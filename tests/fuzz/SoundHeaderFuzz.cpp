// A sound file's header, read as WAV and as Ogg Vorbis.
#include "platform/audio/AudioClipReader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string problem;
    std::istringstream wav(bytes);
    platform::AudioClipReader::Wav(wav, problem);
    std::istringstream ogg(bytes);
    platform::AudioClipReader::OggVorbis(ogg, problem);
    return 0;
}
