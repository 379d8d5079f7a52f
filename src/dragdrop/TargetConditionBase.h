// A drop target's condition: decides from the steps of work a draggable item puts in when the
// target is done. The item drives it; content hangs effects and reactions on its events.
#pragma once

#include "dragdrop/EEffectTriggerEnum.h"

#include "platform/content/SceneEvent.h"
#include "platform/objects/Behaviour.h"

class TargetConditionBase : public platform::Behaviour {
public:
    bool countTarget = true;
    EEffectTriggerEnum effectTriggerEnum = EEffectTriggerEnum::OnTargetEnter;
    platform::SceneEvent event_TargetDone;
    platform::SceneEvent event_TargetTriggerEnter;
    platform::SceneEvent event_TargetTriggerExit;

    // One step of work by the item; the item's object is passed for conditions that need it.
    virtual void TargetCondition(platform::GameObject* item) = 0;
    virtual void TargetReset() = 0;
    virtual void TargetEffects_Start() = 0;
    virtual void TargetEffects_Stop() = 0;

    static void Describe(platform::TypeInfo& type);

protected:
    // The target's own collider, switched off once done so no item touches it any more.
    void SetColliderEnabled(bool on);
};
