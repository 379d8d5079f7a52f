// Shrinks its object to nothing over the entry's duration.
#pragma once

#include "dragdrop/ScaleEffect.h"

class Effect_ScaleOut : public ScaleEffect {
protected:
    platform::Routine Act(EffectParameters effectParameters) override;
};
