#include "audio/SoundTypes.h"

#include "audio/SceneMusic.h"
#include "audio/SoundCue.h"
#include "audio/SoundManager.h"
#include "audio/SoundSettings.h"

#include "platform/content/TypeRegistry.h"

void RegisterSoundTypes(platform::TypeRegistry& types) {
    types.Register<SceneMusic>("SceneMusic");
    types.Register<SoundCue>("SoundCue");
    types.Register<SoundManager>("SoundManager");
    types.Register<SoundSettings>("SoundSettings");
}
