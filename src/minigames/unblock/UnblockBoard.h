// The unblock board on its UI rectangle (the frame is its parent): loads a level's blocks, walls
// and exit marker, and keeps the grid of taken cells that the blocks slide in.
#pragma once

#include "minigames/unblock/CurrentExitPosition.h"
#include "minigames/unblock/UnblockLevelData.h"

#include "platform/content/SceneEvent.h"
#include "platform/content/Template.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec2Int.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>
#include <vector>

namespace MiniGameUnblock {

class UnblockBoard : public platform::Behaviour {
public:
    static constexpr const char* blocksFolder = "MiniGameUnblock/UnblockBlocks/";
    static constexpr const char* exitMarkerPath = "MiniGameUnblock/ExitMarker";
    static constexpr const char* wallPath = "MiniGameUnblock/Wall";

    float boardBgSizeFactor = 1;
    // Invoked when the main block comes to rest on the exit cell.
    platform::SceneEvent boardSolved;
    // Sound manager sounds for a block picked up and put down.
    std::string dragBeginSound;
    std::string dragEndSound;

    // Copied from the level or made while loading it; read by the blocks and the game.
    int unitSize = 0;
    platform::Vec2Int boardSize;
    platform::Vec2 boardScale{1, 1};
    platform::Vec2Int exitCoords;
    // Indexed [x][y]; true means taken.
    std::vector<std::vector<bool>> takenPositions;
    platform::Ref<platform::GameObject> mainBlock;
    CurrentExitPosition exitPosition = CurrentExitPosition::Top;
    platform::Ref<platform::GameObject> clone;
    platform::Ref<platform::Template> lastTemplate;

    // Replaces the board's blocks, walls and exit marker with the level's; faults of the level are
    // logged with its path and the rest of it is loaded.
    void LoadLevel(const UnblockLevelData& level);
    // True when the cell is taken or lies outside the board.
    bool CheckTakenBoardPosition(int x, int y) const;
    // Cells outside the board are ignored.
    void BoardPosition(int x, int y, bool state);

    static void Describe(platform::TypeInfo& type);

private:
    void InstantiateExitMarker(CurrentExitPosition exitEdge);
    // One wall picture on each cell the level takes, so a child sees what stops a block.
    void AddWalls();
    void AddBlock(const BlockOnBoard& block, platform::Template& blockTemplate);
    void PlaySound(const std::string& name) const;
};

} // namespace MiniGameUnblock
