// Process start to the first frame of the game, headless (a later start, and a first one with
// no prefs yet; and the first after an install, with no scene cache either, reading the content
// the build cooked or, with no cooked folder beside the program, its YAML) and in a window, and
// the peak memory of that run; and the peak memory of ten
// seconds of play drawn offscreen (600 frames through the splash to the home screen) with a
// screenshot at the end, with a scene cache on disk and without.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game's command line: the program, those arguments, the end mark.
std::vector<const char*> GameCommand(std::vector<const char*> arguments,
                                     const char* program = MOONBREW_BINARY) {
    arguments.insert(arguments.begin(), program);
    arguments.push_back(nullptr);
    return arguments;
}

// A cache folder of the benchmark's own in place of the user's, while it lives.
class OwnCacheHome {
public:
    explicit OwnCacheHome(fs::path folder) : folder(std::move(folder)) {
        if (const char* user = std::getenv("XDG_CACHE_HOME")) kept = user;
        setenv("XDG_CACHE_HOME", this->folder.c_str(), 1);
        Empty();
    }
    ~OwnCacheHome() {
        if (kept)
            setenv("XDG_CACHE_HOME", kept->c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
        Empty();
    }
    void Empty() { fs::remove_all(folder); }

private:
    fs::path folder;
    std::optional<std::string> kept;
};

// The game as installed without its cooked content: the program alone in a folder.
class Uncooked {
public:
    Uncooked() : folder(fs::temp_directory_path() / "moonbrew-bench-uncooked") {
        fs::create_directories(folder);
        fs::copy_file(MOONBREW_BINARY, program(), fs::copy_options::overwrite_existing);
    }
    ~Uncooked() { fs::remove_all(folder); }
    std::string program() const { return (folder / "moonbrew").string(); }

private:
    fs::path folder;
};

// The game keeps a backup beside its prefs, and a backup left alone is restored at the next
// start: both go, before and after a benchmark, so that none starts from what another left.
void RemovePrefs(const std::string& prefs) {
    std::filesystem::remove(prefs);
    std::filesystem::remove(prefs + ".backup");
}

// Runs the game to its end: true when it ended well; its peak memory raises the one given.
bool Spawn(const std::vector<const char*>& command, long& peakKb) {
    pid_t child;
    if (posix_spawn(&child, command[0], nullptr, nullptr, const_cast<char**>(command.data()),
                    environ) != 0)
        return false;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    peakKb = std::max(peakKb, usage.ru_maxrss);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the game with those arguments once per iteration, each after `before`, untimed; its peak
// memory goes in a counter.
void RunGame(benchmark::State& state, const std::vector<const char*>& arguments,
             const std::function<void()>& before = {}, const char* program = MOONBREW_BINARY) {
    std::vector<const char*> command = GameCommand(arguments, program);
    long peakKb = 0;
    for (auto _ : state) {
        if (before) {
            state.PauseTiming();
            before();
            state.ResumeTiming();
        }
        if (!Spawn(command, peakKb)) {
            state.SkipWithError("the game failed");
            break;
        }
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}

// The window opens on the display SDL finds, on SDL's offscreen driver when there is none (the
// game refuses to open a window nowhere unless that is asked for).
// A first start finds no prefs: each run starts without them; the first after an install finds
// no scene cache either.
enum class Start { Later, First, Installed, InstalledUncooked };
void BM_StartToFirstFrame(benchmark::State& state, bool headless, const char* window,
                          Start start = Start::Later) {
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string prefs =
        (std::filesystem::temp_directory_path() / "moonbrew-bench-prefs.sqlite3").string();
    std::vector<const char*> argv = {"--frames", "1",       "--log-level",
                                     "off",      "--prefs", prefs.c_str()};
    if (headless) argv.push_back("--headless");
    argv.insert(argv.end(), {"--window", window});
    RemovePrefs(prefs);
    if (start == Start::Later) {
        RunGame(state, argv);
    } else if (start == Start::First) {
        RunGame(state, argv, [&] { RemovePrefs(prefs); });
    } else {
        OwnCacheHome cache(fs::temp_directory_path() / "moonbrew-bench-start-cache");
        std::optional<Uncooked> uncooked;
        if (start == Start::InstalledUncooked) uncooked.emplace();
        RunGame(
            state, argv,
            [&] {
                RemovePrefs(prefs);
                cache.Empty();
            },
            uncooked ? uncooked->program().c_str() : MOONBREW_BINARY);
    }
    RemovePrefs(prefs);
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless, true, "1280x720")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless_first_start, true, "1280x720", Start::First)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless_installed_cooked, true, "1280x720",
                  Start::Installed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless_installed_yaml, true, "1280x720",
                  Start::InstalledUncooked)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window, false, "1280x720")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_2340x1080, false, "2340x1080")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// With the scene cache a run before filled (warm) or none at all (fresh: the first start after
// an install or a change of the game), in a cache folder of the benchmark's own.
void BM_TenSecondsOffscreen(benchmark::State& state) {
    const bool fresh = state.range(0) == 1;
    auto folder = std::filesystem::temp_directory_path();
    std::string prefs = (folder / "moonbrew-bench-offscreen.sqlite3").string();
    std::string shot = (folder / "moonbrew-bench-offscreen.png").string();
    OwnCacheHome cache(folder / "moonbrew-bench-offscreen-cache");
    RemovePrefs(prefs);
    std::vector<const char*> arguments = {"--headless",   "--seconds",  "10",
                                          "--screenshot", shot.c_str(), "--log-level",
                                          "off",          "--prefs",    prefs.c_str()};
    long unused = 0;
    if (!fresh && !Spawn(GameCommand(arguments), unused)) state.SkipWithError("the game failed");
    RunGame(state, arguments, [&] {
        if (fresh) cache.Empty();
    });
    RemovePrefs(prefs);
    std::filesystem::remove(shot);
}
// 0: warm; 1: fresh.
BENCHMARK(BM_TenSecondsOffscreen)
    ->ArgName("fresh")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
