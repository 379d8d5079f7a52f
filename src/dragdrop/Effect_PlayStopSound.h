// Once the delay is over, plays or stops one of the game's named sounds.
#pragma once

#include "dragdrop/TimedEffect.h"

class Effect_PlayStopSound : public TimedEffect {
protected:
    bool Prepare(const EffectParameters& effectParameters) override;
    platform::Routine Act(EffectParameters effectParameters) override;
};
