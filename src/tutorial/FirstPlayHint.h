// On a mini-game's tutorial object: the tutorial shows the first time the game is played, and
// is switched off in every later run.
#pragma once

#include "platform/objects/Behaviour.h"

#include <string>

class FirstPlayHint : public platform::Behaviour {
public:
    using Super = platform::Behaviour;

    // The mini-game's name, which keys the preference.
    std::string game;

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
};
