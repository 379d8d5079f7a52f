// A scene change from the home screen and back on the game's content: the engine time of each
// load and its first frame (creation, enable and before-first-frame calls, layout), without the
// transition's and the loading scene's fixed waits.
#include "HomeScreen.h"

#include <benchmark/benchmark.h>

namespace {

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
