// A target that judges the work time of each contact as under-done, done well or over-done;
// only a well-done target is done, and only when the item leaves it.
#pragma once

#include "dragdrop/ETargetDoneGood.h"
#include "dragdrop/TargetConditionBase.h"

class TargetCondition_RightAmountOfTime : public TargetConditionBase {
public:
    float minTime = 1;
    float maxTime = 3;
    platform::SceneEvent event_BecameGoodDone;
    platform::SceneEvent event_BecameOverDone;
    platform::SceneEvent event_TargetFail;

    float timer = 0;
    ETargetDoneGood tgd = ETargetDoneGood::UnderDone;
    bool goodDoneFlag = false;
    bool overDoneFlag = false;

    void TargetCondition(platform::GameObject* item) override;
    void TargetReset() override;
    void TargetEffects_Start() override;
    void TargetEffects_Stop() override;
    void ResetTimer() { timer = 0; }

    using Super = TargetConditionBase;
    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
};
