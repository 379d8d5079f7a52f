/*
 * Adds up the time an item works on the target and passes judgement when the contact ends.
 * TargetCondition advances the timer by one fixed step per call and moves tgd from under-done to
 * well done to over-done, raising each event once per contact. TargetEffects_Stop turns tgd into
 * the done or the fail event and clears the judgement for the next contact.
 */
#include "dragdrop/TargetCondition_RightAmountOfTime.h"

#include "platform/content/TypeInfo.h"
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
    // With minTime 1 and maxTime 3, a timer of exactly 1 is still under-done, 2 is well done and 3
    // is already over-done. The upper bound is tested first because an over-done time also exceeds
    // minTime.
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
        // Only a failure clears the time here. After a well-done contact that ended at 2 seconds,
        // the next one goes on from 2, and its first step is judged well done again.
        timer = 0;
        event_TargetFail.Invoke();
    } else if (tgd == ETargetDoneGood::DoneGood) {
        event_TargetDone.Invoke();
    }
    // The flags are cleared with the judgement, or the next contact could not raise its events.
    tgd = ETargetDoneGood::UnderDone;
    goodDoneFlag = false;
    overDoneFlag = false;
}

// Starts over without raising any event, unlike the end of a contact, and makes the target
// touchable again.
void TargetCondition_RightAmountOfTime::TargetReset() {
    timer = 0;
    SetColliderEnabled(true);
    tgd = ETargetDoneGood::UnderDone;
    goodDoneFlag = false;
    overDoneFlag = false;
}

void TargetCondition_RightAmountOfTime::Describe(platform::TypeInfo& type) {
    type.Field("minTime", &TargetCondition_RightAmountOfTime::minTime);
    type.Field("maxTime", &TargetCondition_RightAmountOfTime::maxTime);
    type.Field("event_BecameGoodDone", &TargetCondition_RightAmountOfTime::event_BecameGoodDone);
    type.Field("event_BecameOverDone", &TargetCondition_RightAmountOfTime::event_BecameOverDone);
    type.Field("event_TargetFail", &TargetCondition_RightAmountOfTime::event_TargetFail);
    type.Operation("ResetTimer", &TargetCondition_RightAmountOfTime::ResetTimer);
}
