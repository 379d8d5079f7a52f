// Lets a scene's events and animation events play a sound manager sound by its name: the
// manager lives on from the start-up scene, where no scene's data can point at it.
#pragma once

#include "platform/objects/Behaviour.h"

#include <string>

class SoundCue : public platform::Behaviour {
public:
    void Play_SoundFX(const std::string& audioName);

    static void Describe(platform::TypeInfo& type);
};
