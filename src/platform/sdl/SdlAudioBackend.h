// Plays the engine's voices through SDL_mixer, each a decoded clip on a mixer channel. Times and
// endings are kept as the silent backend keeps them, since the mixer cannot tell how far a
// chunk has played; a clip the mixer cannot decode plays silently. The mixer library is loaded
// only here, when a device opens.
#pragma once

#include "platform/audio/SilentAudioBackend.h"
#include "platform/sdl/MixerLibrary.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SdlAudioBackend : public SilentAudioBackend {
public:
    // Null, and the reason in error, when there is no sound device or no mixer library.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    void SetVolume(Voice voice, float volume) override;
    void SetLoop(Voice voice, bool loop) override;
    void Advance(double seconds) override;

    // The mixer channel the voice sounds on, or -1 when it sounds nowhere.
    int ChannelOf(Voice voice) const;

private:
    struct ChunkFree {
        decltype(&Mix_FreeChunk) free;
        void operator()(Mix_Chunk* chunk) const { free(chunk); }
    };
    struct Sounding {
        int channel;
        Mix_Chunk* chunk;
        double length;
        bool loop;
        // Whether the mixer itself repeats the chunk; a loop switched on later restarts it.
        bool mixerLoops;
    };

    explicit SdlAudioBackend(const MixerLibrary& mix) : mix(mix) {}
    // Decoded once per file; null, logged once, when the mixer cannot read it.
    Mix_Chunk* Chunk(const AudioClip& clip);
    int FreeChannel();
    void Silence(Voice voice);

    const MixerLibrary& mix;
    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks;
    std::map<Voice, Sounding> sounding;
    // The voice each channel was last given to; a channel the mixer has finished with may be
    // given to another before that voice's time is up.
    std::vector<Voice> channelVoice;
};

} // namespace platform
