// Reads a sound file's header (WAV, Ogg Vorbis) into a clip without decoding the sound.
#pragma once

#include "platform/audio/AudioClip.h"

#include <istream>
#include <memory>
#include <string>

namespace platform {

class AudioClipReader {
public:
    // Null and the problem when the stream is not a whole sound of that format.
    static std::unique_ptr<AudioClip> Wav(std::istream& in, std::string& problem);
    static std::unique_ptr<AudioClip> OggVorbis(std::istream& in, std::string& problem);
};

} // namespace platform
