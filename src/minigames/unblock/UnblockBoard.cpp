/*
 * Builds a playable board from level data and keeps the grid of taken cells. LoadLevel clears the
 * old children, reads the level through LevelLayout for its faults and templates, fills the grid,
 * then adds walls, blocks and the exit marker in that order. The blocks are sized and moved in UI
 * units, while the grid counts in cells of unitSize. After loading, the grid changes through
 * BoardPosition and is read through CheckTakenBoardPosition.
 */
#include "minigames/unblock/UnblockBoard.h"

#include "audio/SoundManager.h"
#include "minigames/unblock/BlockMovement.h"
#include "minigames/unblock/LevelLayout.h"

#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"

#include <algorithm>
#include <map>
#include <optional>

using namespace platform;

namespace MiniGameUnblock {

// Only the set-up fields are registered; the level's sizes, grid and main block are filled in by
// LoadLevel.
void UnblockBoard::Describe(platform::TypeInfo& type) {
    type.Field("boardBgSizeFactor", &UnblockBoard::boardBgSizeFactor);
    type.Field("boardSolved", &UnblockBoard::boardSolved);
    type.Field("dragBeginSound", &UnblockBoard::dragBeginSound);
    type.Field("dragEndSound", &UnblockBoard::dragEndSound);
}

void UnblockBoard::LoadLevel(const UnblockLevelData& level) {
    GameObject& board = *gameObject();
    // Walls, blocks and the exit marker are all children of the board, so this removes the whole
    // previous level.
    for (const auto& child : board.children())
        Object::Destroy(child.get());

    unitSize = level.unitSize;
    boardSize = level.boardSize;
    boardScale = level.boardScale;
    exitCoords = level.exitCoords;

    // Filled as the layout reads the blocks; a level whose cells have no size reads none.
    std::map<std::string, Template*> templates;
    // A missing template is stored as null as well, which is how the block loop below knows to
    // skip it. One without a rectangle still counts as found and its block is placed.
    LevelLayout layout(level, [&](const std::string& name) -> std::optional<Vec2> {
        Template* found = Resources::Load<Template>(blocksFolder + name);
        templates[name] = found;
        if (!found) return std::nullopt;
        RectTransform* rect = found->root().rect();
        return rect ? rect->sizeDelta : Vec2{};
    });
    for (const std::string& fault : layout.faults)
        Log::Error("Unblock level '" + level.resourcePath() + "': " + fault);

    // Row after row from the bottom: on a board that is not square the rows are boardSize.x
    // long, so y * boardSize.y + x would read the wrong cells.
    int columns = std::max(boardSize.x, 0);
    // A negative size is raised to 0, because as a vector length it would turn into a huge
    // unsigned number.
    int rows = std::max(boardSize.y, 0);
    takenPositions.assign(static_cast<size_t>(columns), std::vector<bool>(rows, false));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            // With 6 columns, cell (2, 3) is entry 3 * 6 + 2 = 20. Cells beyond the end of a short
            // list stay free.
            size_t entry = static_cast<size_t>(y) * static_cast<size_t>(columns) + x;
            takenPositions[x][y] =
                entry < level.takenPositions.size() && level.takenPositions[entry];
        }

    float u = static_cast<float>(unitSize);
    // The board is exactly as large as its cells: 6 by 6 cells of 100 units make 600 by 600. The
    // frame multiplies that by its factor, so 1.1 would give 660.
    board.AddRect().sizeDelta = {boardSize.x * u, boardSize.y * u};
    if (GameObject* frame = board.parent()) {
        frame->AddRect().sizeDelta = {boardBgSizeFactor * boardSize.x * u,
                                      boardBgSizeFactor * boardSize.y * u};
        frame->localScale = {boardScale.x, boardScale.y, 0};
    }

    // Runs while the grid holds only the level's own taken cells. Once blocks mark theirs, the
    // grid no longer tells a wall from a block, and blocks would get wall pictures under them.
    AddWalls();

    // A level without a main block must not leave the last level's one in place.
    mainBlock = nullptr;
    for (const BlockOnBoard& block : level.blocksOnBoard) {
        lastTemplate = templates[block.templateName];
        if (lastTemplate) AddBlock(block, *lastTemplate);
    }
    // Comes last because it ends by unloading unused assets, while the templates map holds plain
    // pointers that the loop above still reads.
    InstantiateExitMarker(level.exitPosition);
}

void UnblockBoard::AddWalls() {
    Template* wall = Resources::Load<Template>(wallPath);
    if (!wall) return;
    float u = static_cast<float>(unitSize);
    for (int x = 0; x < static_cast<int>(takenPositions.size()); ++x)
        for (int y = 0; y < static_cast<int>(takenPositions[x].size()); ++y) {
            if (!takenPositions[x][y]) continue;
            GameObject* placed = Instantiate(*wall, gameObject());
            RectTransform& rect = placed->AddRect();
            rect.anchoredPosition = {x * u, y * u};
            rect.sizeDelta = {u, u};
            placed->localScale = {1, 1, 1};
        }
}

void UnblockBoard::AddBlock(const BlockOnBoard& block, Template& blockTemplate) {
    clone = Instantiate(blockTemplate, gameObject());
    clone->AddRect().anchoredPosition = block.onBoardPosition;
    clone->localScale = {1, 1, 1};
    BlockMovement* movement = clone->AddComponent<BlockMovement>();
    // The sound name is read when the event fires, not when the block is made.
    movement->OnDragBeginEvent.AddListener(*this, [this] { PlaySound(dragBeginSound); });
    movement->OnDragEndEvent.AddListener(*this, [this] { PlaySound(dragEndSound); });
    // If a level has several main blocks, the last one listed is kept here; the layout has already
    // reported the fault.
    if (block.isMainBlock()) mainBlock = clone;
}

void UnblockBoard::InstantiateExitMarker(CurrentExitPosition exitEdge) {
    lastTemplate = Resources::Load<Template>(exitMarkerPath);
    if (lastTemplate) {
        clone = Instantiate(*lastTemplate, gameObject());
        // The marker is made after the walls and blocks but is moved ahead of them in the child
        // order.
        clone->SetAsFirstSibling();
        RectTransform& rect = clone->AddRect();
        float u = static_cast<float>(unitSize);
        rect.sizeDelta = {u, u};
        struct Placement {
            float rotation;
            Vec3 scale;
            Vec2 position;
        };
        // Stays empty for an edge outside the enum, and the marker then keeps the rotation and
        // position it was instantiated with.
        std::optional<Placement> placement;
        switch (exitEdge) {
        case CurrentExitPosition::Top:
            // Only the coordinate along the edge comes from the exit cell; the other is the
            // board's border. With 6 rows of 100 units and exit (2, 4), the marker goes to (200,
            // 600), not (200, 400).
            placement = Placement{90, {1, -1, 1}, {exitCoords.x * u, boardSize.y * u}};
            break;
        case CurrentExitPosition::Bottom:
            placement = Placement{-90, {1, 1, 1}, {exitCoords.x * u, 0}};
            break;
        case CurrentExitPosition::Left:
            placement = Placement{180, {1, -1, 1}, {0, exitCoords.y * u}};
            break;
        case CurrentExitPosition::Right:
            placement = Placement{0, {1, 1, 1}, {boardSize.x * u, exitCoords.y * u}};
            break;
        }
        if (placement) {
            clone->SetRotation(placement->rotation);
            clone->localScale = placement->scale;
            rect.anchoredPosition = placement->position;
        }
    }
    // Set even when the marker template is missing, since the exit animation is chosen by it.
    exitPosition = exitEdge;
    Resources::UnloadUnusedAssets();
}

bool UnblockBoard::CheckTakenBoardPosition(int x, int y) const {
    // Treating the outside as taken lets a caller step from cell to cell until it meets true, with
    // no edge test of its own.
    if (x < 0 || y < 0 || x >= static_cast<int>(takenPositions.size())) return true;
    const std::vector<bool>& column = takenPositions[x];
    if (y >= static_cast<int>(column.size())) return true;
    return column[y];
}

// Overwrites the cell without counting who took it, so freeing a cell also clears a wall's mark
// there. Callers must free only cells they marked themselves.
void UnblockBoard::BoardPosition(int x, int y, bool state) {
    if (x < 0 || y < 0 || x >= static_cast<int>(takenPositions.size())) return;
    std::vector<bool>& column = takenPositions[x];
    if (y < static_cast<int>(column.size())) column[y] = state;
}

void UnblockBoard::PlaySound(const std::string& name) const {
    if (name.empty()) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(name);
}

} // namespace MiniGameUnblock
