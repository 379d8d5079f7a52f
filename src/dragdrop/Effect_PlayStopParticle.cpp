/*
 * Checks for a particle system when the effect is prepared, then plays or stops it as boolValue
 * says.
 */
#include "dragdrop/Effect_PlayStopParticle.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/services/Log.h"

using namespace platform;

bool Effect_PlayStopParticle::Prepare(const EffectParameters& effectParameters) {
    if (effectParameters.effectObject->GetComponentInChildren<ParticleSystem>()) return true;
    Log::Info("Effect_PlayStopParticle: there is no particle system on " +
              effectParameters.effectObject->path());
    return false;
}

Routine Effect_PlayStopParticle::Act(EffectParameters effectParameters) {
    // Prepare only tests for the component and keeps no reference, so it is looked up again here,
    // after the delay has given the hierarchy time to change.
    Ref<ParticleSystem> particles =
        effectParameters.effectObject->GetComponentInChildren<ParticleSystem>();
    if (effectParameters.boolValue)
        particles->Play();
    else
        particles->Stop();
    co_return;
}
