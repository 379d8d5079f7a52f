// Plays nothing but keeps each voice's playing state and time, for headless runs and tests.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>

namespace platform {

class SilentAudioBackend : public AudioBackend {
public:
    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(Voice voice, bool paused) override;
    // Nothing is heard, so the volume changes nothing.
    void SetVolume(Voice, float) override {}
    void SetLoop(Voice voice, bool loop) override;
    void Advance(double seconds) override;
    bool IsPlaying(Voice voice) const override;
    double Time(Voice voice) const override;

private:
    struct State {
        double length = 0;
        double time = 0;
        bool loop = false;
        bool paused = false;
    };

    std::map<Voice, State> voices;
    Voice lastVoice = 0;
};

} // namespace platform
