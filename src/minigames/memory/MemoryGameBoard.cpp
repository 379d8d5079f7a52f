/*
 * Deals pictures onto a grid of cards and judges the player's tries. Initialize sizes the grid,
 * makes the cards, deals the recipe pictures and then random optional ones, and takes leftover
 * cards off. The StartGame routine then switches the layout off and may flash the faces. From
 * there CardClicked drives the play: it holds the first card in firstSelection and hands the
 * second to SelectSecondCard. objectsToFind counts the pairs still to find and ends the game at
 * zero.
 */
#include "minigames/memory/MemoryGameBoard.h"

#include "core/PlayProgress.h"
#include "core/SceneLookup.h"
#include "minigames/memory/MemoryGameCard.h"

#include "platform/content/Instantiate.h"
#include "platform/content/TypeInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

#include <algorithm>
#include <string>

using namespace platform;

namespace MiniGameMemoryGame {

void MemoryGameBoard::Describe(platform::TypeInfo& type) {
    type.Field("boardSize", &MemoryGameBoard::boardSize);
    type.Field("flashDuration", &MemoryGameBoard::flashDuration);
    type.Field("spacing", &MemoryGameBoard::spacing);
    type.Field("cardTemplate", &MemoryGameBoard::cardTemplate);
    type.Field("optionalCardSprites", &MemoryGameBoard::optionalCardSprites);
    type.Field("memoryGameFinished", &MemoryGameBoard::memoryGameFinished);
    type.Field("cardsMatch", &MemoryGameBoard::cardsMatch);
    type.Field("cardsMiss", &MemoryGameBoard::cardsMiss);
}

void MemoryGameBoard::Initialize(const std::vector<Ref<Picture>>* recipePictures,
                                 const Template* markTemplate) {
    allCards.clear();
    cardIndices.clear();
    spritesIndices.clear();
    mandatoryObjectsCount = recipePictures ? static_cast<int>(recipePictures->size()) : 0;

    boardSizeDelta = RectLayout::LocalRect(*gameObject()).size();
    layout = gameObject()->AddComponent<GridLayoutGroup>();

    if (boardSize.x == 0 || boardSize.y == 0) boardSize = {4, 4};
    // The product is odd only when both sides are, so one column less makes it even: 5 by 3
    // becomes 4 by 3, with 6 pairs.
    if (boardSize.x * boardSize.y % 2 != 0) {
        boardSize.x -= 1;
        Log::Warning("Board size was changed so it can have even number of cars");
    }
    objectsToFind = boardSize.x * boardSize.y / 2;

    float columns = static_cast<float>(boardSize.x);
    float rows = static_cast<float>(boardSize.y);
    // The gaps come off before the division: 4 columns on a width of 860 with spacing 20 give (860
    // - 60) / 4 = 200.
    cellWidth = (boardSizeDelta.x - spacing * (columns - 1)) / columns;
    cellHeight = (boardSizeDelta.y - spacing * (rows - 1)) / rows;
    layout->spacing = {spacing, spacing};
    layout->cellSize = {cellWidth, cellHeight};

    CreateCards();
    for (int i = 0; i < static_cast<int>(optionalCardSprites.size()); ++i)
        spritesIndices.push_back(i);

    if (recipePictures)
        for (int i = 0; i < std::min(mandatoryObjectsCount, objectsToFind); ++i)
            for (int card = 0; card < 2; ++card)
                DealCard((*recipePictures)[i], markTemplate);

    // Zero or less when the recipe fills the board by itself, and then no optional picture is
    // drawn.
    int optionalPairs = objectsToFind - mandatoryObjectsCount;
    if (optionalPairs > static_cast<int>(spritesIndices.size()))
        Log::Error("The memory board has " + std::to_string(spritesIndices.size()) +
                   " card pictures for " + std::to_string(optionalPairs) +
                   " pairs: the board is smaller");
    for (int pair = 0; pair < optionalPairs && !spritesIndices.empty(); ++pair) {
        tmpSpriteIndex = Random::Range(0, static_cast<int>(spritesIndices.size()));
        for (int card = 0; card < 2; ++card)
            DealCard(optionalCardSprites[spritesIndices[tmpSpriteIndex]], nullptr);
        // Taking the index out keeps it from being drawn for a second pair.
        spritesIndices.erase(spritesIndices.begin() + tmpSpriteIndex);
    }
    RemoveUndealtCards();

    StopRoutine("StartGame");
    StartRoutine("StartGame", StartGame());
}

void MemoryGameBoard::CreateCards() {
    const Template& card = SceneLookup::Required(cardTemplate.Get(), "cardTemplate");
    for (int i = 0; i < boardSize.x * boardSize.y; ++i) {
        GameObject* made = Instantiate(card, gameObject());
        clone = made;
        made->AddComponent<MemoryGameCard>();
        allCards.emplace_back(made);
        made->SetAsLastSibling();
        // DealCard uses this sibling index as a position in allCards, so the two must agree: the
        // cards have to be the board's only children.
        cardIndices.push_back(made->GetSiblingIndex());
    }
}

// The card comes at random from those still without a picture. cardIndices must not be empty here;
// Initialize keeps to that by dealing no more than objectsToFind pairs.
void MemoryGameBoard::DealCard(const Ref<Picture>& picture, const Template* markTemplate) {
    int r = Random::Range(0, static_cast<int>(cardIndices.size()));
    tmpCardIndex = cardIndices[r];
    GameObject& card = *allCards[tmpCardIndex];
    Image& item = MemoryGameCard::Item(card);
    item.picture = picture;
    if (markTemplate) {
        GameObject* mark = Instantiate(*markTemplate, item.gameObject());
        mark->localPosition = {0, 0, -1};
        mark->localScale = {0.3f, 0.3f, 0.3f};
    }
    cardIndices.erase(cardIndices.begin() + r);
}

void MemoryGameBoard::RemoveUndealtCards() {
    for (int index : cardIndices)
        allCards[index]->SetActive(false);
    // Without this the board could never be finished. On 12 cards with 4 pictures, 4 cards are
    // left over, so 6 - 4 / 2 = 4 pairs remain to find.
    objectsToFind -= static_cast<int>(cardIndices.size()) / 2;
}

Routine MemoryGameBoard::StartGame() {
    co_await EndOfFrame();
    // With the grid off, the other cards keep their places when a matched pair is deactivated.
    layout->SetEnabled(false);
    if (flashDuration < 2) co_return;
    for (auto& card : allCards) {
        MemoryGameCard& button = SceneLookup::On<MemoryGameCard>(*card, "card");
        button.SetInteractable(false);
        button.Reveal();
    }
    co_await Seconds(flashDuration);
    for (auto& card : allCards) {
        MemoryGameCard& button = SceneLookup::On<MemoryGameCard>(*card, "card");
        button.Hide();
        button.SetInteractable(true);
    }
}

// A second tap on the card already turned is ignored and counts no step.
void MemoryGameBoard::CardClicked(MemoryGameCard& card) {
    if (!firstSelection) {
        firstSelection = &card;
        card.Reveal();
        PlayProgress::Step();
    } else if (firstSelection.Get() != &card) {
        StartRoutine("SelectSecondCard", SelectSecondCard(&card));
        PlayProgress::Step();
    }
}

Routine MemoryGameBoard::SelectSecondCard(Ref<MemoryGameCard> secondCard) {
    SetCardsInteractable(false);
    secondCard->Reveal();
    co_await Seconds(1);
    MemoryGameCard& first = SceneLookup::Required(firstSelection.Get(), "first card");
    // Pictures are compared by address, so two cards match only when they show the same picture
    // object.
    if (MemoryGameCard::PictureOf(*first.gameObject()) ==
        MemoryGameCard::PictureOf(*secondCard->gameObject())) {
        first.gameObject()->SetActive(false);
        secondCard->gameObject()->SetActive(false);
        objectsToFind -= 1;
        cardsMatch.Invoke(first.gameObject());
    } else {
        first.Hide();
        secondCard->Hide();
        cardsMiss.Invoke();
    }
    co_await Seconds(0.2);
    // Cleared before the cards are unlocked, or the next tap would be judged against this finished
    // try. After the last pair the cards stay locked.
    firstSelection = nullptr;
    if (objectsToFind <= 0) {
        memoryGameFinished.Invoke();
        co_return;
    }
    SetCardsInteractable(true);
}

void MemoryGameBoard::SetCardsInteractable(bool on) {
    for (auto& card : allCards)
        SceneLookup::On<MemoryGameCard>(*card, "card").SetInteractable(on);
}

} // namespace MiniGameMemoryGame
