#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/TreeDump.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"
#include "platform/ads/AdServices.h"
#include "platform/render/Screenshot.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <random>

namespace {

std::filesystem::path BesideProgram(const char* program, const char* name) {
    std::error_code failure;
    auto beside = std::filesystem::weakly_canonical(program, failure).parent_path() / name;
    return failure ? std::filesystem::path() : beside;
}

std::string DefaultContentDir(const char* program) {
    // Next to the program first (an installed game), then the source tree it was built from.
    std::filesystem::path beside = BesideProgram(program, "content");
    std::error_code failure;
    if (!beside.empty() && std::filesystem::is_directory(beside / "scenes", failure))
        return beside.string();
    return MOONBREW_CONTENT_DIR;
}

// Why the folder given is no content folder, or nothing when it is one.
std::optional<std::string> NotContent(const std::string& folder) {
    std::error_code failure;
    auto status = std::filesystem::status(folder, failure);
    if (!std::filesystem::exists(status)) return "no such folder";
    if (!std::filesystem::is_directory(status)) return "not a folder";
    if (!std::filesystem::is_directory(std::filesystem::path(folder) / "scenes", failure))
        return "no scenes folder in it";
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    // Pictures and frames are large buffers made and freed as screens change: a fixed threshold
    // keeps each in its own mapping, given back when freed, instead of glibc raising it to their
    // size and keeping the freed pages in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    CommandLine options;
    if (auto error = options.Parse({argv + 1, argv + argc})) {
        std::fprintf(stderr, "moonbrew: %s\n%s", error->c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("Moonbrew %s\n", MOONBREW_VERSION);
        return 0;
    }

    platform::EngineOptions setup;
    setup.contentDir = options.contentDir.empty() ? DefaultContentDir(argv[0]) : options.contentDir;
    if (std::optional<std::string> why = NotContent(setup.contentDir)) {
        std::fprintf(stderr, "moonbrew: --content %s: %s\n", setup.contentDir.c_str(),
                     why->c_str());
        return 2;
    }
    setup.prefsPath = options.prefsPath
                          ? *options.prefsPath
                          : platform::Prefs::DefaultPath(platform::Application::identifier);
    std::optional<std::string> unusable;
    if (!setup.prefsPath.empty()) unusable = platform::Prefs::Unusable(setup.prefsPath);
    if (unusable && options.prefsPath) {
        std::fprintf(stderr, "moonbrew: --prefs %s cannot be used: %s\n", setup.prefsPath.c_str(),
                     unusable->c_str());
        return 2;
    }
    std::string unsaved = unusable ? setup.prefsPath : "";
    if (unusable) setup.prefsPath.clear();
    setup.cacheDir = platform::SceneCache::DefaultDirectory(platform::Application::identifier);
    // What the build cooked of the content lies beside the program, built or installed.
    setup.cookedDir = BesideProgram(argv[0], "cooked").string();
    // A grown-ups' gate or a monster must not come out the same at every start of the game.
    const bool repeatable = options.headless || options.script || options.soak || options.autoplay;
    setup.seed = options.seed.value_or(repeatable ? 1 : std::random_device()());
    options.seed = setup.seed;
    platform::Engine engine(setup);
    engine.log.SetMinimumLevel(options.logLevel);
    engine.log.SetEnabled(!options.logOff);
    if (unusable)
        platform::Log::Warning("Prefs: " + unsaved + " cannot be used (" + *unusable +
                               "); the game plays without saving");
    engine.application.launchBrowser = !options.headless;
#ifdef __EMSCRIPTEN__
    engine.prefs.saved = platform::WebPage::WriteThrough;
#endif
    RegisterGameTypes(engine.types);
    engine.ads().UseHouseAds(options.ads);

    GameLoop loop(engine, options);
    if (std::optional<int> status = loop.Prepare()) return *status;
    if (!engine.scenes.LoadNow(options.firstScene())) return 1;
    int status = loop.Run();
    engine.prefs.Save();
    if (options.screenshot && !platform::SaveScreenshot(*options.screenshot)) return 1;
    if (options.dumpTree) DumpTree(engine.scenes.ActiveScene(), std::cout);
    return status;
}
