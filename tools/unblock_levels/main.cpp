// moonbrew-unblock-levels: proves every unblock level solvable and prints its fewest drags and
// the states searched; lists each level's faults and exits 1 when there is any.
#include "unblock_levels/LevelCheck.h"

#include "game/GameTypes.h"
#include "platform/Engine.h"
#include "platform/services/OptionTable.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    platform::EngineOptions options;
    bool moves = false;
    // The table writes straight into options and moves, so both are declared before it, and Parse
    // must run before the engine is built from the options.
    platform::OptionTable table("moonbrew-unblock-levels",
                                {{"--content", "DIR", "the content folder (content/ by default)",
                                  "a folder", platform::OptionTable::Store(options.contentDir)},
                                 {"--moves", "", "print each level's solution, drag by drag", "",
                                  platform::OptionTable::Flag(moves)}});
    if (std::optional<std::string> error = table.Parse({argv + 1, argv + argc})) {
        std::fprintf(stderr, "moonbrew-unblock-levels: %s\n%s", error->c_str(),
                     table.Usage().c_str());
        return 2;
    }
    // CheckLevels takes no engine but loads through the static Resources calls, so the engine has
    // to exist, with the game's types registered, before it runs.
    platform::Engine engine(options);
    RegisterGameTypes(engine.types);
    int faults = 0;
    std::vector<LevelReport> reports = CheckLevels();
    std::printf("%-40s %6s %8s\n", "level", "moves", "states");
    for (const LevelReport& report : reports) {
        // Only a level without faults gets a row of the table; the others get one line per fault
        // instead.
        if (report.faults.empty())
            std::printf("%-40s %6d %8zu\n", report.path.c_str(), report.solution.moves,
                        report.solution.states);
        for (const std::string& fault : report.faults)
            std::printf("%s: %s\n", report.path.c_str(), fault.c_str());
        if (moves)
            for (const SolverMove& move : report.solution.path)
                std::printf("  block %d to (%d, %d)\n", move.block, move.to.x, move.to.y);
        // Counts faults, not levels: a level with two adds two.
        faults += static_cast<int>(report.faults.size());
    }
    std::printf("%zu levels, %d faults\n", reports.size(), faults);
    // Finding no levels is a failure too, so a wrong content folder does not pass as a success.
    return faults == 0 && !reports.empty() ? 0 : 1;
}
