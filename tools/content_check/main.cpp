// moonbrew-check: loads all content and prints every fault; exits 1 if there is any.
#include "content_check/ContentChecker.h"

#include "game/GameTypes.h"
#include "platform/Engine.h"
#include "platform/services/OptionTable.h"

#include <cstdio>
#include <string>

// Exits with 2 for bad arguments, 1 for faults and 0 otherwise; warnings are printed but do not
// change the exit code.
int main(int argc, char** argv) {
    platform::EngineOptions options;
    platform::OptionTable table("moonbrew-check",
                                {{"--content", "DIR", "the content folder (content/ by default)",
                                  "a folder", platform::OptionTable::Store(options.contentDir)}});
    // Parsing stores the folder in the options, so it has to come before the engine is built from
    // them.
    if (std::optional<std::string> error = table.Parse({argv + 1, argv + argc})) {
        std::fprintf(stderr, "moonbrew-check: %s\n%s", error->c_str(), table.Usage().c_str());
        return 2;
    }
    platform::Engine engine(options);
    // The types must be registered before CheckAll loads scenes that use them.
    RegisterGameTypes(engine.types);
    ContentChecker checker(engine, startScene);
    auto faults = checker.CheckAll();
    for (auto& fault : faults)
        std::printf("%s\n", fault.c_str());
    // Warnings are gathered during CheckAll, so they are read only after it.
    for (auto& warning : checker.warnings())
        std::printf("warning: %s\n", warning.c_str());
    std::printf("%d files checked, %zu faults, %zu warnings\n", checker.FilesChecked(),
                faults.size(), checker.warnings().size());
    return faults.empty() ? 0 : 1;
}
