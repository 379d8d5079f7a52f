/*
 * Drives at most one backend voice per source: volume, mute and loop are kept in the source and
 * passed on while there is a voice. Play ends an earlier voice before starting the next, and Play,
 * Pause and UnPause go through ApplyHold, which joins the source's own pause with the listener's.
 * Enabling puts the source in the audio system's list; disabling stops it first, then takes it
 * out.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/TypeInfo.h"

namespace platform {

AudioSystem& AudioSource::Audio() const {
    return engine().audio();
}

void AudioSource::SetVolume(float value) {
    level = value;
    if (voice) Audio().backend().SetVolume(voice, HeardVolume());
}

void AudioSource::SetMute(bool on) {
    muted = on;
    if (voice) Audio().backend().SetVolume(voice, HeardVolume());
}

void AudioSource::SetLoop(bool on) {
    looping = on;
    if (voice) Audio().backend().SetLoop(voice, looping);
}

void AudioSource::Play() {
    // A disabled source is not in the audio system's list, so the listener could not hold it.
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled audio source on " + gameObject()->path());
        return;
    }
    // Also clears a pause left by Pause, so the new voice does not start held.
    Stop();
    if (!clip) return;
    voice = Audio().backend().Play(*clip, looping, HeardVolume());
    // A voice started during the listener's pause is held at once.
    ApplyHold();
}

void AudioSource::Stop() {
    if (voice) Audio().backend().Stop(voice);
    voice = 0;
    paused = false;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused = true;
    ApplyHold();
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    ApplyHold();
}

bool AudioSource::isPlaying() const {
    // A voice number outlasts its clip's end, so the backend must be asked too.
    return voice && !paused && Audio().backend().IsPlaying(voice);
}

float AudioSource::time() const {
    return voice ? static_cast<float>(Audio().backend().Time(voice)) : 0.0f;
}

void AudioSource::OnEnable() {
    Audio().Add(*this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Audio().Remove(*this);
}

void AudioSource::ApplyHold() {
    AudioSystem& audio = Audio();
    if (voice) audio.backend().SetPaused(voice, paused || audio.paused());
}

void AudioSource::Describe(TypeInfo& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Field("volume", &AudioSource::level);
    type.Field("mute", &AudioSource::muted);
    type.Field("loop", &AudioSource::looping);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Stop", &AudioSource::Stop);
}

} // namespace platform
