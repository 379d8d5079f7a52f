// Plays a clip on its object: once or looping, at a volume, with pause and mute.
#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <algorithm>

namespace platform {

class AudioSystem;

class AudioSource : public Behaviour {
public:
    Ref<AudioClip> clip;
    // Plays each time the source becomes enabled and active, the first time included.
    bool playOnAwake = true;

    float volume() const { return std::clamp(level, 0.0f, 1.0f); }
    void SetVolume(float value);
    bool mute() const { return muted; }
    // A muted source goes on playing, unheard.
    void SetMute(bool on);
    bool loop() const { return looping; }
    void SetLoop(bool on);

    // Starts the clip from its beginning; without a clip the source stays quiet.
    void Play();
    void Stop();
    // Holds the clip where it is; UnPause goes on from there.
    void Pause();
    void UnPause();
    // False while paused by Pause, true while held by the listener's pause.
    bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float time() const;

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;
    AudioSystem& Audio() const;
    // Tells the backend whether the voice is held, by this source or by the listener.
    void ApplyHold();
    float HeardVolume() const { return muted ? 0 : volume(); }

    // Kept as given, so content and code meet the same clamp when it is read.
    float level = 1;
    bool muted = false;
    bool looping = false;
    bool paused = false;
    AudioBackend::Voice voice = 0;
};

} // namespace platform
