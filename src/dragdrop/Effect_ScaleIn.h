// Grows its object to full size over the entry's duration, from whatever scale it has.
#pragma once

#include "dragdrop/ScaleEffect.h"

class Effect_ScaleIn : public ScaleEffect {
protected:
    platform::Routine Act(EffectParameters effectParameters) override;
};
