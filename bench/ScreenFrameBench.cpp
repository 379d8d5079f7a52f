// One frame of the start-up scene, the splash while its logo turns in, the home screen, and the
// cauldron and the collection (opened straight after start-up), whose sorceress blinks and whose
// creatures hop, drawn at 2340 x 1080 (a 19.5:9 phone) by the software compositor offscreen,
// after the first frames have rasterised their pictures: the median and the worst frame of the
// run.
#include "game/GameTypes.h"

#include "platform/Engine.h"
#include "platform/headless/OffscreenRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/scenes/SceneManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

namespace {

// The scene, and the seconds to play before measuring (the splash's logo turns at 3.5 s); a
// scene that start-up does not lead to is opened after its first half second.
void BM_ScreenFrame2340x1080(benchmark::State& state, const char* scene, double settle,
                             bool open = false) {
    platform::EngineOptions options;
    options.contentDir = MOONBREW_CONTENT_DIR;
    options.prefsPath =
        (std::filesystem::temp_directory_path() / "moonbrew-bench-screens.sqlite3").string();
    platform::Engine engine(options);
    engine.log.SetMinimumLevel(platform::LogLevel::Error);
    RegisterGameTypes(engine.types);
    std::string error;
    auto backend = platform::OffscreenRenderer::Create(2340, 1080, error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.rendering().SetBackend(std::move(backend));
    engine.scenes.LoadNow("00_Startup");
    if (open) {
        for (int frame = 0; frame < 30; ++frame)
            engine.Frame(1.0 / 60.0);
        engine.scenes.LoadNow(scene);
    }
    for (int frame = 0; frame < settle * 60; ++frame)
        engine.Frame(1.0 / 60.0);
    if (platform::SceneManager::ActiveSceneName() != scene) {
        state.SkipWithError("the scene was not reached");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        engine.Frame(1.0 / 60.0);
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["worst_ms"] = frames.back();
    std::filesystem::remove(options.prefsPath);
}
BENCHMARK_CAPTURE(BM_ScreenFrame2340x1080, startup, "00_Startup", 0.5)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);
BENCHMARK_CAPTURE(BM_ScreenFrame2340x1080, splash, "01_Splash", 3.4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(BM_ScreenFrame2340x1080, home, "02_HomeScreen", 8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(120);
// Five seconds: a blink and two hops among them.
BENCHMARK_CAPTURE(BM_ScreenFrame2340x1080, cauldron, "06_PotionMaking", 2, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);
BENCHMARK_CAPTURE(BM_ScreenFrame2340x1080, collection, "11_Collection", 2, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

} // namespace
