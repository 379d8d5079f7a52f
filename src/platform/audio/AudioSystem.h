// The engine's sound: the backend, the enabled sources and the switch that holds them all.
#pragma once

#include "platform/audio/AudioBackend.h"

#include <memory>
#include <vector>

namespace platform {

class AudioSource;
class Engine;

class AudioSystem {
public:
    explicit AudioSystem(Engine& engine);

    // Chosen at start-up, before any source plays; the silent backend until then.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() const { return *output; }

    // Holds every voice, and those started meanwhile, without the sources being paused.
    void SetPaused(bool on);
    bool paused() const { return listenerPaused; }

    // The enabled sources that are playing, in the order they were enabled.
    std::vector<AudioSource*> PlayingSources() const;

    // Sound runs in real time: slowing the game down does not slow its music.
    void Advance();

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    Engine& engine;
    std::unique_ptr<AudioBackend> output;
    std::vector<AudioSource*> sources;
    bool listenerPaused = false;
};

} // namespace platform
