// A scene change from the home screen and back on the game's content: the engine time of each
// load and its first frame (creation, enable and before-first-frame calls, layout), without the
// transition's and the loading scene's fixed waits.
#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

constexpr double frame = 1.0 / 60.0;

// The game as it stands on the home screen, with the objects of the start-up scene alive.
struct HomeScreen {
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

void BM_SceneFromHome(benchmark::State& state, const char* scene) {
    HomeScreen game;
    for (auto _ : state) {
        game.Change(scene);
        state.PauseTiming();
        game.Change("02_HomeScreen");
        state.ResumeTiming();
    }
}

void BM_HomeFromScene(benchmark::State& state, const char* scene) {
    HomeScreen game;
    for (auto _ : state) {
        state.PauseTiming();
        game.Change(scene);
        state.ResumeTiming();
        game.Change("02_HomeScreen");
    }
}

BENCHMARK_CAPTURE(BM_SceneFromHome, CharacterSelection, "03_CharacterSelection")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, Loading, "LoadingScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, SpellSelection, "05_SpellSelection")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, PotionMaking, "06_PotionMaking")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, Unblock, "09_Unblock")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, HiddenObject, "07_HiddenObject")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, MemoryGame, "10_MemoryGame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFromHome, Gardening, "08_Gardening")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HomeFromScene, CharacterSelection, "03_CharacterSelection")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HomeFromScene, Loading, "LoadingScene")->Unit(benchmark::kMillisecond);

} // namespace
