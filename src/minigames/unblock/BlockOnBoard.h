// One block of an unblock level: its template's name and where it lies on the board.
#pragma once

#include "platform/content/TypeInfo.h"
#include "platform/math/Vec2.h"

#include <string>

namespace MiniGameUnblock {

struct BlockOnBoard {
    // Below "MiniGameUnblock/UnblockBlocks/"; a name containing "MainBlock" marks the main block.
    std::string templateName;
    // The block's bottom-left corner in the board's UI units.
    platform::Vec2 onBoardPosition;

    bool isMainBlock() const { return templateName.find("MainBlock") != std::string::npos; }

    template <class T>
    static void Describe(platform::TypeInfo<T>& type) {
        type.Field("templateName", &BlockOnBoard::templateName);
        type.Field("onBoardPosition", &BlockOnBoard::onBoardPosition);
    }
};

} // namespace MiniGameUnblock
