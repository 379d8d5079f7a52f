#include "dragdrop/TargetConditionBase.h"

#include "platform/physics/Collider2D.h"

using namespace platform;

void TargetConditionBase::SetColliderEnabled(bool on) {
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(on);
}
