// One block of an unblock level: its template's name and where it lies on the board.
#pragma once

#include "platform/math/Vec2.h"

#include <string>

namespace platform {
class TypeInfo;
}

namespace MiniGameUnblock {

struct BlockOnBoard {
    // Below "MiniGameUnblock/UnblockBlocks/"; a name containing "MainBlock" marks the main block.
    std::string templateName;
    // The block's bottom-left corner in the board's UI units.
    platform::Vec2 onBoardPosition;

    bool isMainBlock() const { return templateName.find("MainBlock") != std::string::npos; }

    static void Describe(platform::TypeInfo& type);
};

} // namespace MiniGameUnblock
