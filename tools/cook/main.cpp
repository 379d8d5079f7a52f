// moonbrew-cook: writes every scene and template of the content in the binary form the scene
// cache reads, into a folder the game reads before its cache; exits 1 if any does not cook.
#include "cook/ContentCooker.h"

#include "game/GameTypes.h"
#include "platform/Engine.h"
#include "platform/services/OptionTable.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    platform::EngineOptions options;
    std::string out;
    platform::OptionTable table("moonbrew-cook",
                                {{"--content", "DIR", "the content folder (content/ by default)",
                                  "a folder", platform::OptionTable::Store(options.contentDir)},
                                 {"--out", "DIR", "the folder the cooked files are written to",
                                  "a folder", platform::OptionTable::Store(out)}});
    std::optional<std::string> error = table.Parse({argv + 1, argv + argc});
    if (!error && out.empty()) error = "--out needs a folder";
    if (error) {
        std::fprintf(stderr, "moonbrew-cook: %s\n%s", error->c_str(), table.Usage().c_str());
        return 2;
    }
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
