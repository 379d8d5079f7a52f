// Shows its first child's particle effect only while it lies between the scene's left and right
// particle limits, from two seconds after the start on, so an effect on a scrolling entry is not
// seen outside the strip.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

class MarkParticleHandler : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> leftLimit;
    platform::Ref<platform::GameObject> rightLimit;
    platform::Ref<platform::GameObject> particleHolder;
    bool allowUpdate = false;

protected:
    platform::Routine Start() override;
    void Update() override;
    void LateUpdate() override;
};
