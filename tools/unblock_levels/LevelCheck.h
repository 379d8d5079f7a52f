// Checks and solves every unblock level of the running engine's content.
#pragma once

#include "LevelSolver.h"

#include <string>
#include <vector>

struct LevelReport {
    std::string path;
    std::vector<std::string> faults;
    SolverResult solution;
};

// Each level asset below "MiniGameUnblock/UnblockLevels", in name order. A level with faults is
// not solved; a level that cannot be solved, or is solved before any drag, gets a fault.
std::vector<LevelReport> CheckLevels();
