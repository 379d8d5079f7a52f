/*
 * Keeps the list of enabled sources, the backend they play through and the listener's pause.
 * Sources enter the list when enabled and leave it when disabled, which keeps its plain pointers
 * valid.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>
#include <iterator>

namespace platform {

AudioSystem::AudioSystem(Engine& engine)
    : engine(engine), output(std::make_unique<SilentAudioBackend>()) {}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // This destroys the former backend, and voice numbers held by sources would mean nothing to
    // the new one.
    output = std::move(backend);
}

void AudioSystem::SetPaused(bool on) {
    // Set before the loop, because ApplyHold reads it back through paused().
    listenerPaused = on;
    for (AudioSource* source : sources)
        source->ApplyHold();
}

std::vector<AudioSource*> AudioSystem::PlayingSources() const {
    std::vector<AudioSource*> playing;
    std::copy_if(sources.begin(), sources.end(), std::back_inserter(playing),
                 [](const AudioSource* source) { return source->isPlaying(); });
    return playing;
}

void AudioSystem::Advance() {
    output->Advance(engine.clock.UnscaledDeltaTime());
}

void AudioSystem::Add(AudioSource& source) {
    sources.push_back(&source);
}

void AudioSystem::Remove(AudioSource& source) {
    std::erase(sources, &source);
}

} // namespace platform
