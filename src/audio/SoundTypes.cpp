/*
 * Makes four sound types known to the registry by name and sets the handler in Button::pressed.
 * The handler looks the manager up at each press, so a press without one is silent.
 */
#include "audio/SoundTypes.h"

#include "audio/SceneMusic.h"
#include "audio/SoundCue.h"
#include "audio/SoundManager.h"
#include "audio/SoundSettings.h"

#include "platform/content/TypeRegistry.h"
#include "platform/ui/Button.h"

void RegisterSoundTypes(platform::TypeRegistry& types) {
    types.Register<SceneMusic>("SceneMusic");
    types.Register<SoundCue>("SoundCue");
    types.Register<SoundManager>("SoundManager");
    types.Register<SoundSettings>("SoundSettings");
    // Every button of the game clicks when pressed.
    platform::Button::pressed = [] {
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->Play_SoundFX(AudioName::ButtonClick);
    };
}
