// moonbrew-cook: writes every scene and template of the content in the binary form the scene
// cache reads, into a folder the game reads before its cache; exits 1 if any does not cook.
#include "cook/ContentCooker.h"

#include "game/GameTypes.h"
#include "platform/Engine.h"

#include <cstdio>
#include <string>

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
    std::vector<std::string> faults;
    ContentCooker(engine).CookAll(out, faults);
    for (const std::string& fault : faults)
        std::fprintf(stderr, "moonbrew-cook: %s\n", fault.c_str());
    return faults.empty() ? 0 : 1;
}
