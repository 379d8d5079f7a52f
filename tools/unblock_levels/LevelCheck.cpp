#include "LevelCheck.h"

#include "minigames/unblock/UnblockBoard.h"
#include "minigames/unblock/UnblockLevelData.h"
#include "minigames/unblock/UnblockLevelManager.h"

#include "platform/content/Resources.h"
#include "platform/content/Template.h"

#include <optional>

using namespace MiniGameUnblock;

std::vector<LevelReport> CheckLevels() {
    std::vector<LevelReport> reports;
    auto templateSize = [](const std::string& name) -> std::optional<platform::Vec2> {
        auto* found = platform::Resources::Load<platform::Template>(
            std::string(UnblockBoard::blocksFolder) + name);
        if (!found) return std::nullopt;
        platform::RectTransform* rect = found->root().rect();
        return rect ? rect->sizeDelta : platform::Vec2{};
    };
    for (UnblockLevelData* level :
         platform::Resources::LoadAll<UnblockLevelData>(UnblockLevelManager::levelsFolder)) {
        LevelLayout layout(*level, templateSize);
        LevelReport report{level->resourcePath(), layout.faults, {}};
        if (report.faults.empty()) {
            report.solution = SolveLevel(layout);
            if (!report.solution.solved)
                report.faults.push_back("it cannot be solved");
            else if (report.solution.moves == 0)
                report.faults.push_back("it is solved before any drag");
        }
        reports.push_back(std::move(report));
    }
    return reports;
}
