// Makes the images below its object transparent and visible at once, then after the delay
// raises their alpha to full over the entry's duration.
#pragma once

#include "dragdrop/TimedFade.h"

class Effect_FadeIn : public TimedFade {
protected:
    bool Prepare(const EffectParameters& effectParameters) override;
    platform::Routine Act(EffectParameters effectParameters) override;
};
