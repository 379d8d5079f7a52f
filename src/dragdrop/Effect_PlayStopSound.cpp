/*
 * Checks that a sound manager exists when the effect is prepared, then plays or stops the named
 * sound as boolValue says.
 */
#include "dragdrop/Effect_PlayStopSound.h"

#include "audio/SoundManager.h"

#include "platform/services/Log.h"

#include <string>

using namespace platform;

bool Effect_PlayStopSound::Prepare(const EffectParameters& effectParameters) {
    if (SoundManager::Instance()) return true;
    // The sound's name goes into the log, so that a silent effect can be traced back to its table
    // entry.
    Log::Info("SoundManager Instance is missing. Playing sound: " +
              std::string(AudioNameText(effectParameters.audioName)));
    return false;
}

Routine Effect_PlayStopSound::Act(EffectParameters effectParameters) {
    // Found again after the delay: the manager of the moment plays it.
    Ref<SoundManager> manager = SoundManager::Instance();
    if (effectParameters.boolValue)
        manager->Play_SoundFX(effectParameters.audioName);
    else
        manager->Stop_Audio(effectParameters.audioName);
    co_return;
}
