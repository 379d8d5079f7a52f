/*
 * Makes the audio sources and particle emitters known to the engine's types and ties the .wav and
 * .ogg endings to clip loaders. A loader reads the whole file into memory, passes it as a stream
 * to the header reader of its format and records the file in the clip.
 */
#include "platform/audio/AudioTypes.h"

#include "platform/Engine.h"
#include "platform/audio/AudioClipReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/ReadFile.h"

#include <sstream>

namespace platform {

namespace {

using ClipReader = std::unique_ptr<AudioClip> (*)(std::istream&, std::string&);

// A loader of one sound format whose errors name the file as content errors do.
Resources::Loader ClipLoader(Engine& engine, ClipReader read) {
    // The engine is held by reference, so it must outlive the loader.
    return [&engine, read](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
        std::string problem;
        std::optional<std::string> bytes = ReadFile(file, problem);
        if (bytes) problem = "cannot be read";
        std::istringstream in(bytes.value_or(""));
        std::unique_ptr<AudioClip> clip = bytes ? read(in, problem) : nullptr;
        // An unreadable file and a header the reader refuses both end here.
        if (!clip) {
            error = engine.content.DisplayName(file) + ": " + problem;
            return nullptr;
        }
        clip->file = file;
        return clip;
    };
}

} // namespace

void RegisterAudioTypes(Engine& engine) {
    engine.types.Register<AudioSource>("AudioSource");
    engine.types.Register<ParticleSystem>("ParticleSystem");
    engine.resources.AddLoader(".wav", ClipLoader(engine, &AudioClipReader::Wav));
    engine.resources.AddLoader(".ogg", ClipLoader(engine, &AudioClipReader::OggVorbis));
}

} // namespace platform
