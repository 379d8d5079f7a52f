// Checks and solves every unblock level of the running engine's content.
#pragma once

#include "minigames/unblock/LevelSolver.h"

#include "platform/math/Vec2.h"

#include <optional>
#include <string>
#include <vector>

struct LevelReport {
    std::string path;
    std::vector<std::string> faults;
    SolverResult solution;
};

// The size in UI units of the block template of that name, or nothing when there is none.
std::optional<platform::Vec2> BlockTemplateSize(const std::string& name);

// Each level asset below "MiniGameUnblock/UnblockLevels", in name order. A level with faults is
// not solved; a level that cannot be solved, or is solved before any drag, gets a fault.
std::vector<LevelReport> CheckLevels();
