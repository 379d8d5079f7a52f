/*
 * Keeps time for voices without making a sound, so sources in headless runs still progress and
 * end. Each voice is an entry in a map, erased when stopped or finished; calls with a number no
 * longer there change nothing, or report not playing and time 0.
 */
#include "platform/audio/SilentAudioBackend.h"

#include "platform/audio/AudioClip.h"

#include <cmath>

namespace platform {

AudioBackend::Voice SilentAudioBackend::Play(const AudioClip& clip, bool loop, float) {
    // Counting up before use gives each voice a fresh number, so an old handle does not reach a
    // newer voice.
    voices[++lastVoice] = State{clip.length, 0, loop, false};
    return lastVoice;
}

void SilentAudioBackend::Stop(Voice voice) {
    voices.erase(voice);
}

void SilentAudioBackend::SetPaused(Voice voice, bool paused) {
    if (auto found = voices.find(voice); found != voices.end()) found->second.paused = paused;
}

void SilentAudioBackend::SetLoop(Voice voice, bool loop) {
    if (auto found = voices.find(voice); found != voices.end()) found->second.loop = loop;
}

void SilentAudioBackend::Advance(double seconds) {
    for (auto it = voices.begin(); it != voices.end();) {
        State& state = it->second;
        if (!state.paused) state.time += seconds;
        bool ended = state.time >= state.length;
        // An empty clip cannot loop: it would play forever without a sound.
        if (ended && state.loop && state.length > 0) {
            // Keeps the overshoot, even over several loops: a 2-second clip at 6.2 seconds goes on
            // from 0.2.
            state.time = std::fmod(state.time, state.length);
            ended = false;
        }
        it = ended ? voices.erase(it) : std::next(it);
    }
}

bool SilentAudioBackend::IsPlaying(Voice voice) const {
    return voices.contains(voice);
}

double SilentAudioBackend::Time(Voice voice) const {
    auto found = voices.find(voice);
    return found == voices.end() ? 0 : found->second.time;
}

} // namespace platform
