// Hides its object once the delay is over.
#pragma once

#include "dragdrop/TimedEffect.h"

class Effect_Deactivate : public TimedEffect {
protected:
    platform::Routine Act(EffectParameters effectParameters) override;
};
