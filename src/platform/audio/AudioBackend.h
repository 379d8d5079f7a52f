// Where the sources' sound goes: a mixer in a window, the silent backend in headless runs.
#pragma once

#include <cstdint>

namespace platform {

class AudioClip;

class AudioBackend {
public:
    // One playing of a clip; the backend names it, never with 0, and forgets it once it ends.
    using Voice = std::uint64_t;

    virtual ~AudioBackend() = default;
    // Starts the clip from its beginning.
    virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetLoop(Voice voice, bool loop) = 0;
    // Once a frame, with the real time since the last: voices that are not paused move on and
    // those that reach the end of a clip they do not loop end.
    virtual void Advance(double seconds) = 0;
    // Until it ends or is stopped, paused or not.
    virtual bool IsPlaying(Voice voice) const = 0;
    // Seconds into the clip; 0 once the voice has ended.
    virtual double Time(Voice voice) const = 0;
};

} // namespace platform
