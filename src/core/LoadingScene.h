// The loading scene's behaviour: shows the loading screen for a moment, then the scene that the
// scene change asked for, or the home screen when that scene cannot be loaded.
#pragma once

#include "platform/objects/Behaviour.h"

class LoadingScene : public platform::Behaviour {
public:
    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
};
