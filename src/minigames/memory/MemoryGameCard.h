// One card of the memory board: a button whose click goes to the board. Its picture, on
// "CardFront/Item", is its identity.
#pragma once

#include "core/GameStatic.h"

#include "platform/objects/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
class Image;
class Picture;
} // namespace platform

namespace MiniGameMemoryGame {

class MemoryGameBoard;

class MemoryGameCard : public platform::Button {
public:
    using Super = platform::Button;

    // Shared by all cards; a board left behind by an earlier visit reads empty.
    static inline GameStatic<platform::Ref<MemoryGameBoard>> board{};

    void CardClicked();
    void Reveal();
    void Hide();

    // The image that shows the picture of a card object.
    static platform::Image& Item(const platform::GameObject& card);
    static platform::Picture* PictureOf(const platform::GameObject& card);

protected:
    void Awake() override;
};

} // namespace MiniGameMemoryGame
