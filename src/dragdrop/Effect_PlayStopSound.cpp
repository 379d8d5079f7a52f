#include "dragdrop/Effect_PlayStopSound.h"

#include "dragdrop/SoundFxStandIn.h"

#include "platform/Log.h"

#include <string>

using namespace platform;

bool Effect_PlayStopSound::Prepare(const EffectParameters& effectParameters) {
    if (SoundFxStandIn::HasInstance()) return true;
    Log::Info("SoundManager Instance is missing. Playing sound: " +
              std::string(AudioNameText(effectParameters.audioName)));
    return false;
}

Routine Effect_PlayStopSound::Act(EffectParameters effectParameters) {
    if (effectParameters.boolValue)
        SoundFxStandIn::Play_SoundFX(effectParameters.audioName);
    else
        SoundFxStandIn::Stop_Audio(effectParameters.audioName);
    co_return;
}
