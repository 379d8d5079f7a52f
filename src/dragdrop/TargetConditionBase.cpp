/*
 * Holds what the concrete conditions share: the switch for the target's collider and the
 * registration of the common fields and operations.
 */
#include "dragdrop/TargetConditionBase.h"

#include "platform/content/TypeInfo.h"
#include "platform/physics/Collider2D.h"

using namespace platform;

void TargetConditionBase::SetColliderEnabled(bool on) {
    // A target without a collider is left as it is, so conditions call this without checking
    // first.
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(on);
}

void TargetConditionBase::Describe(platform::TypeInfo& type) {
    type.Field("countTarget", &TargetConditionBase::countTarget);
    type.Field("effectTriggerEnum", &TargetConditionBase::effectTriggerEnum);
    type.Field("event_TargetDone", &TargetConditionBase::event_TargetDone);
    type.Field("event_TargetTriggerEnter", &TargetConditionBase::event_TargetTriggerEnter);
    type.Field("event_TargetTriggerExit", &TargetConditionBase::event_TargetTriggerExit);
    // These four point at virtual methods, so a call made through them reaches the derived
    // condition's own version.
    type.Operation("TargetCondition", &TargetConditionBase::TargetCondition);
    type.Operation("TargetReset", &TargetConditionBase::TargetReset);
    type.Operation("TargetEffects_Start", &TargetConditionBase::TargetEffects_Start);
    type.Operation("TargetEffects_Stop", &TargetConditionBase::TargetEffects_Stop);
}
