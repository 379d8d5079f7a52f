// The sound button: one press switches music and effects together, and the choice is saved.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

class SoundSettings : public platform::Behaviour {
public:
    // The mark over the button while sound is off.
    platform::Ref<platform::GameObject> soundOnOff;

    void InitialiseSoundSettings();
    void SoundOnOff();

    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
};
