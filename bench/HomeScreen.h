// The game on its own content as it stands on the home screen, with the objects of the start-up
// scene alive; scenes change at once, each followed by its first frame.
#pragma once

#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <stdexcept>
#include <string>

struct HomeScreen {
    static constexpr double frame = 1.0 / 60.0;

    HomeScreen() : engine(Options()) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        Change("00_Startup");
        Change("02_HomeScreen");
    }
    ~HomeScreen() {
        GlobalVariables::Reset();
        SoundManager::Reset();
        MenuManager::mainSceneLoadCount = 0;
    }
    static platform::EngineOptions Options() {
        platform::EngineOptions options;
        options.contentDir = MOONBREW_CONTENT_DIR;
        return options;
    }
    void Change(const std::string& scene) {
        if (!engine.scenes.LoadNow(scene)) throw std::runtime_error("no scene " + scene);
        engine.Frame(frame);
    }

    platform::Engine engine;
};
