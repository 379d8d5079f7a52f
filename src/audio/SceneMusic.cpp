/*
 * Hands the scene's piece to the sound manager on waking, and does nothing when no manager is
 * found.
 */
#include "audio/SceneMusic.h"

#include "audio/SoundManager.h"

#include "platform/content/TypeInfo.h"

void SceneMusic::Awake() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->CrossFadeMusic(music, fadeSeconds);
}

void SceneMusic::Describe(platform::TypeInfo& type) {
    type.Field("music", &SceneMusic::music);
    type.Field("fadeSeconds", &SceneMusic::fadeSeconds);
}
