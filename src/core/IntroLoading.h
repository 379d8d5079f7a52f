// The start-up scene's behaviour: shows the start-up screen for a while, then the splash.
#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/objects/Behaviour.h"

class IntroLoading : public platform::Behaviour {
public:
    template <class T>
    static void Describe(platform::TypeInfo<T>&) {}

protected:
    platform::Routine Start() override;
};
