#include "dragdrop/TargetCondition_RightAmountOfTime.h"

#include "platform/services/Log.h"
#include "platform/time/Time.h"

using namespace platform;

Routine TargetCondition_RightAmountOfTime::Start() {
    timer = 0;
    tgd = ETargetDoneGood::UnderDone;
    if (effectTriggerEnum == EEffectTriggerEnum::OnTargetEnter)
        Log::Error(gameObject()->path() + ": effectTriggerEnum should be OnTargetStay or OnRub for "
                                          "TargetCondition_RightAmountOfTime");
    return {};
}

void TargetCondition_RightAmountOfTime::TargetCondition(GameObject*) {
    timer += Time::fixedDeltaTime();
    if (timer >= maxTime) {
        if (overDoneFlag) return;
        tgd = ETargetDoneGood::OverDone;
        overDoneFlag = true;
        event_BecameOverDone.Invoke();
    } else if (timer > minTime && !goodDoneFlag) {
        tgd = ETargetDoneGood::DoneGood;
        goodDoneFlag = true;
        event_BecameGoodDone.Invoke();
    }
}

void TargetCondition_RightAmountOfTime::TargetEffects_Start() {
    event_TargetTriggerEnter.Invoke();
}

void TargetCondition_RightAmountOfTime::TargetEffects_Stop() {
    event_TargetTriggerExit.Invoke();
    // An under-done target keeps its time for the next contact; a well-done one keeps it too.
    if (tgd == ETargetDoneGood::OverDone) {
        timer = 0;
        event_TargetFail.Invoke();
    } else if (tgd == ETargetDoneGood::DoneGood) {
        event_TargetDone.Invoke();
    }
    tgd = ETargetDoneGood::UnderDone;
    goodDoneFlag = false;
    overDoneFlag = false;
}

void TargetCondition_RightAmountOfTime::TargetReset() {
    timer = 0;
    SetColliderEnabled(true);
    tgd = ETargetDoneGood::UnderDone;
    goodDoneFlag = false;
    overDoneFlag = false;
}
