// moonbrew-cook: writes every scene and template of the content in the binary form the scene
// cache reads, into a folder the game reads before its cache; exits 1 if any does not build.
#include "game/GameTypes.h"
#include "platform/Engine.h"
#include "platform/content/SceneCache.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: moonbrew-cook [--content DIR] --out DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    platform::EngineOptions options;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--content" && i + 1 < argc)
            options.contentDir = argv[++i];
        else if (argument == "--out" && i + 1 < argc)
            out = argv[++i];
        else
            return Usage();
    }
    if (out.empty()) return Usage();
    platform::Engine engine(options);
    // What the content says of itself is the checker's to report.
    engine.log.SetMinimumLevel(platform::LogLevel::Error);
    RegisterGameTypes(engine.types);
    fs::path root = fs::weakly_canonical(options.contentDir);
    int faults = 0;
    for (const char* folder : {"scenes", "resources"}) {
        std::error_code failure;
        for (auto it = fs::recursive_directory_iterator(root / folder, failure);
             !failure && it != fs::recursive_directory_iterator(); it.increment(failure)) {
            if (!it->is_regular_file() || it->path().extension() != ".yaml") continue;
            // Each file on its own, so that each names every file its building read.
            engine.resources.Clear();
            std::string error;
            std::string bytes = engine.content.Cook(it->path().string(), error);
            if (!error.empty()) {
                std::fprintf(stderr, "moonbrew-cook: %s\n", error.c_str());
                ++faults;
            }
            if (bytes.empty()) continue;
            fs::path file = fs::path(out) / platform::SceneCache::CookedName(
                                                fs::relative(it->path(), root).generic_string());
            std::error_code unmade;
            fs::create_directories(file.parent_path(), unmade);
            std::ofstream written(file, std::ios::binary | std::ios::trunc);
            if (!(written << bytes) || !written.flush()) {
                std::fprintf(stderr, "moonbrew-cook: cannot write %s\n", file.c_str());
                ++faults;
            }
        }
        if (failure) {
            std::fprintf(stderr, "moonbrew-cook: %s: %s\n", (root / folder).c_str(),
                         failure.message().c_str());
            ++faults;
        }
    }
    return faults == 0 ? 0 : 1;
}
