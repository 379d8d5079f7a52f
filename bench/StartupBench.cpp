// Process start to the first frame of the headless game, and the peak memory of that run.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
    std::string prefs =
        (std::filesystem::temp_directory_path() / "moonbrew-bench-prefs.sqlite3").string();
    std::string program = MOONBREW_BINARY;
    const char* argv[] = {program.c_str(), "--headless", "--frames",    "1",    "--log-level",
                          "off",           "--prefs",    prefs.c_str(), nullptr};
    long peakKb = 0;
    for (auto _ : state) {
        pid_t child;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, const_cast<char**>(argv),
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
    std::filesystem::remove(prefs);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
