/*
 * Forwards the static pause switch to the current engine's audio system, which keeps the state.
 */
#include "platform/audio/AudioListener.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

bool AudioListener::pause() {
    return Engine::Current().audio().paused();
}

void AudioListener::SetPause(bool on) {
    Engine::Current().audio().SetPaused(on);
}

} // namespace platform
