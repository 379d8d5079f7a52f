// A whole playthrough by the autoplay, headless: two brews from start-up to the quit, and the
// peak memory of that run (the target is under 60 MB).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

// Runs the game's own binary as a child process once per iteration and waits for it, so start-up
// and exit are part of the time and the memory figure is the child's, not the benchmark's. Saved
// prefs are deleted before each run, outside the timing, and again at the end. A failed start or a
// bad exit stops the loop with an error.
extern char** environ;

namespace {

void BM_AutoplayPlaythrough(benchmark::State& state) {
    std::string prefs = (std::filesystem::temp_directory_path() /
                         ("moonbrew-bench-autoplay-" + std::to_string(std::random_device{}())))
                            .string();
    std::string program = MOONBREW_BINARY;
    std::vector<const char*> argv = {
        program.c_str(), "--headless", "--autoplay", "--seed",      "1",
        "--log-level",   "off",        "--prefs",    prefs.c_str(), nullptr};
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(prefs);
        std::filesystem::remove(prefs + ".backup");
        state.ResumeTiming();
        pid_t child;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(argv.data()),
                        environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        int status = 0;
        rusage usage{};
        // wait4 reports the usage of this one child, so runs stay apart until the largest is kept.
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the autoplay did not play the game through");
            break;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    // Linux gives ru_maxrss in kilobytes, so 61440 becomes 60.
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
    std::filesystem::remove(prefs);
    std::filesystem::remove(prefs + ".backup");
}
// Wall time is used because the work happens in the child, whose processor time this process's own
// clock misses.
BENCHMARK(BM_AutoplayPlaythrough)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
