// After the delay, lowers the alpha of the images below its object to nothing over the
// entry's duration; the objects stay active.
#pragma once

#include "dragdrop/TimedFade.h"

class Effect_FadeOut : public TimedFade {
protected:
    platform::Routine Act(EffectParameters effectParameters) override;
};
