/*
 * Registers a placed block's template name and position under their field names in the type
 * description.
 */
#include "minigames/unblock/BlockOnBoard.h"

#include "platform/content/TypeInfo.h"

namespace MiniGameUnblock {

void BlockOnBoard::Describe(platform::TypeInfo& type) {
    type.Field("templateName", &BlockOnBoard::templateName);
    type.Field("onBoardPosition", &BlockOnBoard::onBoardPosition);
}

} // namespace MiniGameUnblock
