// Base of the fades that move one step per call, driven from outside (typically by a period
// target's per-step event). The images and the step are fixed on the first call.
#pragma once

#include "dragdrop/FadedImages.h"
#include "dragdrop/IEffectClass.h"
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"

#include "platform/math/Color.h"
#include "platform/objects/Behaviour.h"

class ByAmountFade : public platform::Behaviour, public IEffectClass {
public:
    FadedImages tmpImages;
    // Only the alpha changes.
    platform::Color tmpColor{0, 0, 0, 0};
    platform::Ref<TargetCondition_FinishAfterPeriodOfTime> target;

protected:
    // Gathers the images below the entry's object and the step: the share of a period target
    // on that object that one fixed step is, or else the entry's normalizedValue.
    void Gather(const EffectParameters& effectParameters);
};
