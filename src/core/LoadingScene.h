// The loading scene's behaviour: shows the loading screen for a second, then the scene that the
// scene change asked for, or the home screen when that scene cannot be loaded.
#pragma once

#include "platform/Behaviour.h"
#include "platform/TypeInfo.h"

class LoadingScene : public platform::Behaviour {
public:
    template <class T>
    static void Describe(platform::TypeInfo<T>&) {}

protected:
    platform::Routine Start() override;
};
