#include "platform/audio/AudioTypes.h"

#include "platform/Engine.h"
#include "platform/audio/AudioClipReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"

#include <fstream>

namespace platform {

void RegisterAudioTypes(Engine& engine) {
    engine.types.Register<AudioSource>("AudioSource");
    engine.types.Register<ParticleSystem>("ParticleSystem");

    auto clipLoader = [&engine](auto read) {
        return
            [&engine, read](const std::string& file, std::string& error) -> std::unique_ptr<Asset> {
                std::ifstream in(file, std::ios::binary);
                std::string problem = "cannot be read";
                std::unique_ptr<AudioClip> clip = in ? read(in, problem) : nullptr;
                if (!clip) {
                    error = engine.content.DisplayName(file) + ": " + problem;
                    return nullptr;
                }
                clip->file = file;
                return clip;
            };
    };
    engine.resources.AddLoader(".wav", clipLoader(&AudioClipReader::Wav));
    engine.resources.AddLoader(".ogg", clipLoader(&AudioClipReader::OggVorbis));
}

} // namespace platform
