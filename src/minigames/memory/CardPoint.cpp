/*
 * Picks the tutorial's card by scanning the board's cards in creation order, so the answer changes
 * as cards are matched, locked or turned.
 */
#include "minigames/memory/CardPoint.h"

#include "minigames/memory/MemoryGameCard.h"

#include "platform/content/TypeInfo.h"

using namespace platform;

namespace MiniGameMemoryGame {

void CardPoint::Describe(TypeInfo& type) {
    type.Field("board", &CardPoint::board);
}

GameObject* CardPoint::Target() const {
    if (!board) return nullptr;
    for (const auto& card : board->allCards) {
        // Matched and undealt cards are inactive, so they are passed over.
        if (!card || !card->activeInHierarchy()) continue;
        auto* button = card->GetComponent<MemoryGameCard>();
        if (button && button->interactable && button != board->firstSelection.Get())
            return card.Get();
    }
    return nullptr;
}

} // namespace MiniGameMemoryGame
