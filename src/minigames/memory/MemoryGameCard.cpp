/*
 * Passes a card's clicks to its board and plays the turning animations the board asks for.
 * PictureOf returns a pointer, so two cards match when they share one picture object.
 */
#include "minigames/memory/MemoryGameCard.h"

#include "core/SceneLookup.h"
#include "minigames/memory/MemoryGameBoard.h"

#include "platform/animation/Animator.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Image.h"

namespace MiniGameMemoryGame {

void MemoryGameCard::Awake() {
    // The first card to wake finds the board for all; it must already sit below the board in the
    // hierarchy.
    if (!board) board = gameObject()->GetComponentInParent<MemoryGameBoard>();
    onClick.AddListener(*this, [this] { CardClicked(); });
}

void MemoryGameCard::CardClicked() {
    SceneLookup::Required(board.Get(), "the card's board").CardClicked(*this);
}

void MemoryGameCard::Reveal() {
    SceneLookup::On<platform::Animator>(*gameObject(), "card animator").Play("RevealCard");
}

void MemoryGameCard::Hide() {
    SceneLookup::On<platform::Animator>(*gameObject(), "card animator").Play("HideCard");
}

platform::Image& MemoryGameCard::Item(const platform::GameObject& card) {
    return SceneLookup::Below<platform::Image>(card, "CardFront/Item");
}

platform::Picture* MemoryGameCard::PictureOf(const platform::GameObject& card) {
    return Item(card).picture.Get();
}

} // namespace MiniGameMemoryGame
