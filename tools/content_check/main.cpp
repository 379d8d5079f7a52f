// moonbrew-check: loads all content and prints every fault; exits 1 if there is any.
#include "content_check/ContentChecker.h"

#include "game/GameTypes.h"
#include "platform/Engine.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    platform::EngineOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--content" && i + 1 < argc) {
            options.contentDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: moonbrew-check [--content DIR]\n");
            return 2;
        }
    }
    platform::Engine engine(options);
    RegisterGameTypes(engine.types);
    ContentChecker checker(engine, startScene);
    auto faults = checker.CheckAll();
    for (auto& fault : faults)
        std::printf("%s\n", fault.c_str());
    for (auto& warning : checker.warnings())
        std::printf("warning: %s\n", warning.c_str());
    std::printf("%d files checked, %zu faults, %zu warnings\n", checker.FilesChecked(),
                faults.size(), checker.warnings().size());
    return faults.empty() ? 0 : 1;
}
