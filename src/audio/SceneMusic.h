// Names a scene's music: as the scene wakes, its piece fades in and whatever other music plays
// fades out, so a change of scene never cuts the music dead.
#pragma once

#include "platform/objects/Behaviour.h"

#include <string>

class SceneMusic : public platform::Behaviour {
public:
    // The sound manager's child that holds the piece.
    std::string music = "GameplayMusic";
    float fadeSeconds = 0.8f;

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
};
