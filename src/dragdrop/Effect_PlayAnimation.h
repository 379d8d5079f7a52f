// Once the delay is over, shows its object and plays the entry's animator state on the first
// animator below it.
#pragma once

#include "dragdrop/TimedEffect.h"

class Effect_PlayAnimation : public TimedEffect {
protected:
    platform::Routine Act(EffectParameters effectParameters) override;
};
