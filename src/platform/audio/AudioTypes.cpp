#include "platform/audio/AudioTypes.h"

#include "platform/Engine.h"

namespace platform {

void RegisterAudioTypes(Engine&) {}

} // namespace platform
