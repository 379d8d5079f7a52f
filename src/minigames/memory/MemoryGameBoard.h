// The memory board: lays its cards out in a grid, deals every picture onto two cards (the
// recipe's first, marked) and judges each try of two turned cards.
#pragma once

#include "core/SceneEventTypes.h"

#include "platform/content/SceneEvent.h"
#include "platform/content/Template.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec2Int.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <vector>

namespace platform {
class GridLayoutGroup;
}

namespace MiniGameMemoryGame {

class MemoryGameCard;

class MemoryGameBoard : public platform::Behaviour {
public:
    // Columns and rows; zero in either means 4 by 4.
    platform::Vec2Int boardSize{4, 3};
    // Seconds all cards show their faces at the start; below 2 there is no flash.
    int flashDuration = 3;
    float spacing = 20;
    // Its root has an animator with "RevealCard" and "HideCard"; "CardFront/Item" shows the
    // picture. The board adds the card's behaviour to each copy.
    platform::Ref<platform::Template> cardTemplate;
    std::vector<platform::Ref<platform::Picture>> optionalCardSprites;
    platform::SceneEvent memoryGameFinished;
    SceneEventObject cardsMatch;
    platform::SceneEvent cardsMiss;

    platform::Ref<platform::GridLayoutGroup> layout;
    platform::Vec2 boardSizeDelta;
    float cellWidth = 0;
    float cellHeight = 0;
    int objectsToFind = 0;
    int mandatoryObjectsCount = 0;
    std::vector<platform::Ref<platform::GameObject>> allCards;
    std::vector<int> cardIndices;
    std::vector<int> spritesIndices;
    platform::Ref<MemoryGameCard> firstSelection;
    platform::Ref<platform::GameObject> clone;
    int tmpCardIndex = 0;
    int tmpSpriteIndex = 0;

    // Builds the board and starts the game; no pictures when no recipe is chosen.
    void Initialize(const std::vector<platform::Ref<platform::Picture>>* recipePictures,
                    const platform::Template* markTemplate);
    void CardClicked(MemoryGameCard& card);

    static void Describe(platform::TypeInfo& type);

private:
    platform::Routine StartGame();
    platform::Routine SelectSecondCard(platform::Ref<MemoryGameCard> secondCard);
    void CreateCards();
    // Shows the picture on the card at position r of cardIndices and takes it from there.
    void DealCard(const platform::Ref<platform::Picture>& picture,
                  const platform::Template* markTemplate);
    // The cards no picture was left for leave the board, with their pairs.
    void RemoveUndealtCards();
    void SetCardsInteractable(bool on);
};

} // namespace MiniGameMemoryGame
