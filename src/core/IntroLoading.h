// The start-up scene's behaviour: shows the start-up screen for a while, then the splash.
#pragma once

#include "platform/objects/Behaviour.h"

class IntroLoading : public platform::Behaviour {
public:
    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
};
