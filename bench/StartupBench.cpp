// Process start to the first frame of the game, headless and in a window, and the peak memory
// of that run; and the peak memory of ten seconds of play drawn offscreen (600 frames through
// the splash to the home screen) with a screenshot at the end.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game with those arguments once per iteration; its peak memory goes in a counter.
void RunGame(benchmark::State& state, std::vector<const char*> argv) {
    std::string program = MOONBREW_BINARY;
    argv.insert(argv.begin(), program.c_str());
    argv.push_back(nullptr);
    long peakKb = 0;
    for (auto _ : state) {
        pid_t child;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(argv.data()),
                        environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game failed");
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

// The window opens on the display SDL finds, on SDL's offscreen driver when there is none (the
// game refuses to open a window nowhere unless that is asked for).
void BM_StartToFirstFrame(benchmark::State& state, bool headless, const char* window) {
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string prefs =
        (std::filesystem::temp_directory_path() / "moonbrew-bench-prefs.sqlite3").string();
    std::vector<const char*> argv = {"--frames", "1",       "--log-level",
                                     "off",      "--prefs", prefs.c_str()};
    if (headless) argv.push_back("--headless");
    argv.insert(argv.end(), {"--window", window});
    RunGame(state, argv);
    std::filesystem::remove(prefs);
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless, true, "1280x720")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window, false, "1280x720")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_2340x1080, false, "2340x1080")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_TenSecondsOffscreen(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path();
    std::string prefs = (folder / "moonbrew-bench-offscreen.sqlite3").string();
    std::string shot = (folder / "moonbrew-bench-offscreen.png").string();
    RunGame(state, {"--headless", "--seconds", "10", "--screenshot", shot.c_str(), "--log-level",
                    "off", "--prefs", prefs.c_str()});
    std::filesystem::remove(prefs);
    std::filesystem::remove(shot);
}
BENCHMARK(BM_TenSecondsOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
