// A tutorial point on the next drag of the shortest way out from the board as it stands: on
// the block to drag or, with `destination`, on where that drag leaves it. No spot while a block
// is held or the board is solved.
#pragma once

#include "minigames/unblock/UnblockBoard.h"

#include "tutorial/TutorialPoint.h"

#include "platform/math/Vec2Int.h"
#include "platform/objects/Ref.h"

#include <optional>
#include <string>

namespace MiniGameUnblock {

class NextMovePoint : public TutorialPoint {
public:
    using Super = TutorialPoint;

    platform::Ref<UnblockBoard> board;
    bool destination = false;

    std::optional<platform::Vec3> Spot() const override;

    static void Describe(platform::TypeInfo& type);

private:
    struct Move {
        platform::Ref<platform::GameObject> block;
        platform::Vec2Int by; // cells
    };
    std::optional<Move> NextMove() const;

    // The board solved last, as its blocks' names and cells, and its first move.
    mutable std::string solvedFor;
    mutable std::optional<Move> move;
};

} // namespace MiniGameUnblock
