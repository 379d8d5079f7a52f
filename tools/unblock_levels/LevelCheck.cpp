/*
 * Builds a layout from each level asset, with block sizes looked up in the block templates, and
 * sends the layouts without faults to the solver. Every level gets a report, good or not.
 */
#include "unblock_levels/LevelCheck.h"

#include "minigames/unblock/UnblockBoard.h"
#include "minigames/unblock/UnblockLevelData.h"
#include "minigames/unblock/UnblockLevelManager.h"

#include "platform/content/Resources.h"
#include "platform/content/Template.h"

using namespace MiniGameUnblock;

std::optional<platform::Vec2> BlockTemplateSize(const std::string& name) {
    auto* found = platform::Resources::Load<platform::Template>(
        std::string(UnblockBoard::blocksFolder) + name);
    // No template gives nothing, while a template whose root has no rect gives a default Vec2, so
    // the layout can tell the two apart.
    if (!found) return std::nullopt;
    platform::RectTransform* rect = found->root().rect();
    return rect ? rect->sizeDelta : platform::Vec2{};
}

std::vector<LevelReport> CheckLevels() {
    std::vector<LevelReport> reports;
    for (UnblockLevelData* level :
         platform::Resources::LoadAll<UnblockLevelData>(UnblockLevelManager::levelsFolder)) {
        LevelLayout layout(*level, BlockTemplateSize);
        LevelReport report{level->resourcePath(), layout.faults, {}};
        if (report.faults.empty()) {
            report.solution = SolveLevel(layout);
            if (!report.solution.solved)
                report.faults.push_back("it cannot be solved");
            else if (report.solution.moves == 0)
                report.faults.push_back("it is solved before any drag");
        }
        // Moved last, since the faults found by solving are added above.
        reports.push_back(std::move(report));
    }
    return reports;
}
