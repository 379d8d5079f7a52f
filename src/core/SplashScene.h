// The splash scene's behaviour: the logo arrives, the start is counted, and after a short fixed
// progress the home screen is loaded in the background.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/scenes/AsyncOperation.h"

#include <memory>
#include <string>

class SplashScene : public platform::Behaviour {
public:
    int appStartedNumber = 0;
    std::shared_ptr<platform::AsyncOperation> progress;
    float myProgress = 0;
    std::string sceneToLoad;

    static void Describe(platform::TypeInfo& type);

protected:
    platform::Routine Start() override;
};
