// A tutorial point on a card to turn: the first card of the board that takes a tap, other than
// the one already turned.
#pragma once

#include "minigames/memory/MemoryGameBoard.h"

#include "tutorial/TutorialPoint.h"

#include "platform/objects/Ref.h"

namespace MiniGameMemoryGame {

class CardPoint : public TutorialPoint {
public:
    using Super = TutorialPoint;

    platform::Ref<MemoryGameBoard> board;

    platform::GameObject* Target() const override;

    static void Describe(platform::TypeInfo& type);
};

} // namespace MiniGameMemoryGame
