#include "platform/audio/AudioListener.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace platform {

bool AudioListener::pause() {
    return Engine::Current().System<AudioSystem>().paused();
}

void AudioListener::SetPause(bool on) {
    Engine::Current().System<AudioSystem>().SetPaused(on);
}

} // namespace platform
