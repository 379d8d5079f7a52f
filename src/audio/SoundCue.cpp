/*
 * Passes a sound's name on to the manager found at the time of the call, and stays silent when
 * there is none.
 */
#include "audio/SoundCue.h"

#include "audio/SoundManager.h"

#include "platform/content/TypeInfo.h"

void SoundCue::Play_SoundFX(const std::string& audioName) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(audioName);
}

void SoundCue::Describe(platform::TypeInfo& type) {
    type.Operation("Play_SoundFX", &SoundCue::Play_SoundFX);
}
