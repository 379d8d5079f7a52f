// Once the delay is over, plays or stops the first particle system below its object.
#pragma once

#include "dragdrop/TimedEffect.h"

class Effect_PlayStopParticle : public TimedEffect {
protected:
    bool Prepare(const EffectParameters& effectParameters) override;
    platform::Routine Act(EffectParameters effectParameters) override;
};
