// The game on its own content as it stands on the home screen, with the objects of the start-up
// scene alive; scenes change at once, each followed by its first frame.
#pragma once

#include "audio/SoundManager.h"
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

struct HomeScreen {
    static constexpr double frame = 1.0 / 60.0;

    HomeScreen() : engine(Options(cache)) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        Change("00_Startup");
        Change("02_HomeScreen");
    }
    ~HomeScreen() {
        GameStatics::Reset();
        MenuManager::mainSceneLoadCount = 0;
        std::filesystem::remove_all(cache);
    }
    // Built scenes kept on disk as the game keeps them, in a folder of the fixture's own.
    static platform::EngineOptions Options(const std::filesystem::path& cache) {
        platform::EngineOptions options;
        options.contentDir = MOONBREW_CONTENT_DIR;
        options.cacheDir = cache.string();
        return options;
    }
    void Change(const std::string& scene) {
        if (!engine.scenes.LoadNow(scene)) throw std::runtime_error("no scene " + scene);
        engine.Frame(frame);
    }

    std::filesystem::path cache = std::filesystem::temp_directory_path() /
                                  ("moonbrew-bench-home-" + std::to_string(std::random_device{}()));
    platform::Engine engine;
};
