// Shows its first child's particle effect only while it lies between the scene's bottom and top
// particle limits, from the first frame on.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

class SelectedParticleHandler : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> topLimit;
    platform::Ref<platform::GameObject> botLimit;
    platform::Ref<platform::GameObject> particleHolder;

protected:
    void Awake() override;
    void Update() override;
};
