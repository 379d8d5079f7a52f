/*
 * Gives voices their sound on mixer channels while the silent backend underneath numbers them and
 * keeps their time. Play takes a voice from that backend, finds the decoded chunk and a channel,
 * and records the pair in two tables: from voice to channel and from channel to voice. Both must
 * change together, or a command for an old voice would reach another's sound. Advance moves the
 * time on first, then silences voices that have ended and restarts loops the mixer has let run
 * out.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include "platform/Engine.h"
#include "platform/audio/AudioClip.h"
#include "platform/services/ReadFile.h"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int startChannels = 16;

#ifndef __EMSCRIPTEN__
// ALSA prints to the terminal whatever it cannot find; the game reports a missing device itself.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// The mixer's range is 0 to 128: 0.5 gives 64, and 1.5 is clamped to 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
#ifndef __EMSCRIPTEN__
    snd_lib_error_set_handler(QuietAlsa);
#endif
    const MixerLibrary* mix = MixerLibrary::Load(error);
    if (!mix) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    mix->Init(MIX_INIT_OGG);
    // On failure, what was started before is undone in reverse order.
    if (mix->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        mix->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(*mix));
    // Sized by what the mixer really allocated, since its channel numbers index this table; 0
    // stands for no voice.
    backend->channelVoice.assign(mix->AllocateChannels(startChannels), 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes, as
    // freeing them calls into it. Left to the member's own destructor, they would be freed after
    // Quit.
    mix.HaltChannel(-1);
    chunks.clear();
    mix.CloseAudio();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip) {
    auto found = chunks.find(clip.file);
    if (found != chunks.end()) return found->second.get();
    std::string problem;
    Mix_Chunk* chunk = nullptr;
    if (std::optional<std::string> bytes = ReadFile(clip.file, problem)) {
        // Decoded whole, so the bytes need not outlive the call.
        chunk =
            mix.LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
        if (!chunk) problem = Mix_GetError();
    }
    if (!chunk)
        Log::Error(Engine::Current().content.DisplayName(clip.file) +
                   ": cannot be played: " + problem);
    // A null chunk is stored too, so a broken file is neither read nor logged again.
    chunks.emplace(clip.file, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk, {mix.FreeChunk}));
    return chunk;
}

// With 16 channels all busy the mixer grows to 32, and the table with it.
int SdlAudioBackend::FreeChannel() {
    int channel = mix.GroupAvailable(-1);
    if (channel >= 0) return channel;
    // Every channel is busy: twice as many, the new ones free.
    int count = static_cast<int>(channelVoice.size());
    channelVoice.resize(mix.AllocateChannels(count * 2), 0);
    return mix.GroupAvailable(-1);
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
    // The voice is valid from here on; every early return below leaves it running without sound.
    Voice voice = SilentAudioBackend::Play(clip, loop, volume);
    Mix_Chunk* chunk = Chunk(clip);
    int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return voice;
    // The mixer has finished with the channel's last voice, whose time may not be up yet.
    if (Voice previous = channelVoice[channel]) sounding.erase(previous);
    // With its entry gone, the previous voice has no channel, so stopping or pausing it later
    // cannot touch this sound.
    channelVoice[channel] = voice;
    mix.Volume(channel, MixerVolume(volume));
    if (mix.PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(Engine::Current().content.DisplayName(clip.file) +
                     ": cannot be played: " + Mix_GetError());
        channelVoice[channel] = 0;
        return voice;
    }
    sounding[voice] = {channel, chunk, clip.length, loop, loop};
    return voice;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    auto found = sounding.find(voice);
    return found == sounding.end() ? -1 : found->second.channel;
}

// Does nothing for a voice without a channel, such as one whose channel was given away.
void SdlAudioBackend::Silence(Voice voice) {
    auto found = sounding.find(voice);
    if (found == sounding.end()) return;
    mix.HaltChannel(found->second.channel);
    channelVoice[found->second.channel] = 0;
    sounding.erase(found);
}

void SdlAudioBackend::Stop(Voice voice) {
    Silence(voice);
    SilentAudioBackend::Stop(voice);
}

void SdlAudioBackend::SetPaused(Voice voice, bool paused) {
    SilentAudioBackend::SetPaused(voice, paused);
    if (int channel = ChannelOf(voice); channel >= 0) {
        if (paused)
            mix.Pause(channel);
        else
            mix.Resume(channel);
    }
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) mix.Volume(channel, MixerVolume(volume));
}

void SdlAudioBackend::SetLoop(Voice voice, bool loop) {
    SilentAudioBackend::SetLoop(voice, loop);
    auto found = sounding.find(voice);
    if (found == sounding.end()) return;
    Sounding& sound = found->second;
    sound.loop = loop;
    // A chunk started to play once needs nothing here: Advance starts it again at its end if the
    // loop is on by then.
    if (!sound.mixerLoops) return;
    // The mixer repeats the chunk until told otherwise: it ends with this time round.
    double left = sound.length - Time(voice);
    // The time limit is in milliseconds: a 2 s clip at 1.25 s gets 750. It is at least 1, because
    // the mixer takes 0 or less as no limit, which is also how -1 lifts an earlier one.
    mix.ExpireChannel(sound.channel, loop ? -1 : std::max(1, static_cast<int>(left * 1000)));
}

void SdlAudioBackend::Advance(double seconds) {
    SilentAudioBackend::Advance(seconds);
    for (auto it = sounding.begin(); it != sounding.end();) {
        Voice voice = it->first;
        Sounding& sound = it->second;
        // Moved on before the body, since Silence erases the voice's entry and would leave the
        // iterator invalid.
        ++it;
        if (!IsPlaying(voice)) {
            Silence(voice);
        } else if (sound.loop && !mix.Playing(sound.channel)) {
            // From this restart on the mixer repeats the chunk itself; if it fails, the next
            // Advance tries again.
            sound.mixerLoops = mix.PlayChannel(sound.channel, sound.chunk, -1) >= 0;
        }
    }
}

} // namespace platform
