#include "dragdrop/ByAmountFade.h"

#include "platform/time/Time.h"

using namespace platform;

void ByAmountFade::Gather(const EffectParameters& effectParameters) {
    GameObject& faded = *effectParameters.effectObject;
    tmpImages.Gather(faded);
    target = faded.GetComponent<TargetCondition_FinishAfterPeriodOfTime>();
    // Fed by that target, the fade completes together with the target's timer.
    float step =
        target ? Time::fixedDeltaTime() / target->periodOfTime : effectParameters.normalizedValue;
    tmpColor = {0, 0, 0, step};
}
