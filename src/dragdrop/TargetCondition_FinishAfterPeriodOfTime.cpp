#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"

#include "platform/content/TypeInfo.h"
#include "platform/time/Time.h"

using namespace platform;

Routine TargetCondition_FinishAfterPeriodOfTime::Start() {
    // A rub needs some time to count; a touch is done by its single call.
    if (effectTriggerEnum == EEffectTriggerEnum::OnRub && periodOfTime == 0) periodOfTime = 0.1f;
    if (effectTriggerEnum == EEffectTriggerEnum::OnTargetEnter) periodOfTime = 0;
    return {};
}

void TargetCondition_FinishAfterPeriodOfTime::TargetCondition(GameObject*) {
    if (targetDone) return;
    // The step that brings the timer to the period still only advances it; the next one finishes.
    if (timer < periodOfTime) {
        timer += Time::fixedDeltaTime();
        event_targetCondition.Invoke();
        return;
    }
    event_TargetDone.Invoke();
    targetDone = true;
    SetColliderEnabled(false);
}

void TargetCondition_FinishAfterPeriodOfTime::TargetReset() {
    targetDone = false;
    timer = 0;
    SetColliderEnabled(true);
}

void TargetCondition_FinishAfterPeriodOfTime::TargetEffects_Start() {
    event_TargetTriggerEnter.Invoke();
}

void TargetCondition_FinishAfterPeriodOfTime::TargetEffects_Stop() {
    event_TargetTriggerExit.Invoke();
}

void TargetCondition_FinishAfterPeriodOfTime::Describe(platform::TypeInfo& type) {
    type.Field("periodOfTime", &TargetCondition_FinishAfterPeriodOfTime::periodOfTime);
    type.Field("event_targetCondition",
               &TargetCondition_FinishAfterPeriodOfTime::event_targetCondition);
}
