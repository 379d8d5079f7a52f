// A target that is done once an item has worked on it for a set period, counted in fixed steps.
#pragma once

#include "dragdrop/TargetConditionBase.h"

class TargetCondition_FinishAfterPeriodOfTime : public TargetConditionBase {
public:
    float periodOfTime = 0.5f;
    platform::SceneEvent event_targetCondition;
    // Single precision on purpose: fifty steps of 0.02 s leave it just below 1.
    float timer = 0;
    bool targetDone = false;

    void TargetCondition(platform::GameObject* item) override;
    void TargetReset() override;
    void TargetEffects_Start() override;
    void TargetEffects_Stop() override;

    using Super = TargetConditionBase;
    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
};
