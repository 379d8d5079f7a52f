// An unblock level as cells: the board's walls and each block's cells, read from the level and
// the sizes of its block templates, with every way the level breaks the board's rules. The
// board logs these faults when it loads a level; the level tool checks and solves levels on it.
#pragma once

#include "minigames/unblock/CurrentExitPosition.h"
#include "minigames/unblock/UnblockLevelData.h"

#include "platform/math/Vec2Int.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MiniGameUnblock {

class LevelLayout {
public:
    struct Block {
        std::string templateName;
        platform::Vec2Int cell;  // bottom-left
        platform::Vec2Int cells; // width and height
        bool main = false;
    };
    // A template's size in UI units, or nothing when there is no template of that name.
    using TemplateSize = std::function<std::optional<platform::Vec2>(const std::string& name)>;

    // Blocks whose template is missing are left out, with a fault.
    LevelLayout(const UnblockLevelData& level, const TemplateSize& templateSize);

    platform::Vec2Int boardSize;
    platform::Vec2Int exitCoords;
    CurrentExitPosition exitPosition;
    std::vector<Block> blocks;
    std::vector<std::string> faults;

    bool Inside(platform::Vec2Int cell) const;
    // A wall from the level's taken cells; cells outside the board are walls too.
    bool Wall(platform::Vec2Int cell) const;
    // The index in blocks of the one main block, or -1 when there is none or more than one.
    int mainIndex() const;

private:
    void CheckBlocks();
    void CheckExit();

    std::vector<bool> walls; // x + y * boardSize.x
};

} // namespace MiniGameUnblock
