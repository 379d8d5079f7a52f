/*
 * Checks the memory board itself: its size and cell layout, how pictures are dealt in pairs, the
 * opening flash, and how a try of two cards is judged. Tests deal through Make from the
 * MemoryTable fixture, tap cards and let seconds pass, then read the board's fields and the cards'
 * animation states. A try runs from the first tap through a locked wait of about a second to the
 * unlocking, so the waits between taps matter. MemoryTry adds a ready board without a flash and
 * records the match and miss events.
 */
#include "MemoryTable.h"

#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace platform;

namespace {

using MemoryBoard = MemoryTable;

// An odd number of cards cannot be paired, so one column is dropped and this is logged: 3 x 3
// becomes 2 x 3, and 5 x 3 becomes 4 x 3. A zero in either direction gives 4 x 4 without a
// message.
TEST_F(MemoryBoard, TheBoardSizeGivesTheCardsThePairsAndTheCells) {
    struct Case {
        Vec2Int asked;
        Vec2Int played;
        bool logged;
    };
    const Case cases[] = {
        {{4, 3}, {4, 3}, false}, {{3, 3}, {2, 3}, true},  {{0, 5}, {4, 4}, false},
        {{5, 0}, {4, 4}, false}, {{2, 1}, {2, 1}, false}, {{5, 3}, {4, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.x) + " x " + std::to_string(c.asked.y));
        // Some cases expect no message, so the lines of the case before must be gone.
        engine.lines.clear();
        Make({.boardSize = c.asked});
        EXPECT_EQ(board->boardSize, c.played);
        EXPECT_EQ(engine.Logged("Board size was changed so it can have even number of cars"),
                  c.logged);
        int cards = c.played.x * c.played.y;
        EXPECT_EQ(board->allCards.size(), static_cast<size_t>(cards));
        EXPECT_EQ(board->objectsToFind, cards / 2);
        // The places still to be dealt are used up once each card has its picture.
        EXPECT_TRUE(board->cardIndices.empty());
        // The 1000 x 700 board less the gaps of 20 between the cells.
        EXPECT_FLOAT_EQ(board->cellWidth, (1000 - 20.0f * (c.played.x - 1)) / c.played.x);
        // For 4 x 3 the cells are (1000 - 60) / 4 = 235 wide and (700 - 40) / 3 = 220 high: three
        // gaps across, two down.
        EXPECT_FLOAT_EQ(board->cellHeight, (700 - 20.0f * (c.played.y - 1)) / c.played.y);
        EXPECT_EQ(board->layout->cellSize, (Vec2{board->cellWidth, board->cellHeight}));
        EXPECT_EQ(board->layout->spacing, (Vec2{20, 20}));
        for (int i = 0; i < cards; ++i)
            EXPECT_EQ(board->allCards[i]->GetSiblingIndex(), i);
        // Laid out from the top left, row after row; then the layout lets go.
        GameObject& last = *board->allCards.back();
        // A layout still at work would close the gaps when a found pair is switched off; MemoryTry
        // checks that the other cards keep their places.
        EXPECT_FALSE(board->layout->enabled());
        EXPECT_EQ(last.rect()->sizeDelta, (Vec2{board->cellWidth, board->cellHeight}));
        Rect first = RectLayout::RectInParent(*board->allCards.front());
        Rect lastCell = RectLayout::RectInParent(last);
        // The first card touches the top left corner of the 1000 x 700 board and the last the
        // bottom right, measured from the centre, so the cells and gaps fill it exactly.
        EXPECT_NEAR(first.min.x, -500, 0.01);
        EXPECT_NEAR(first.max.y, 350, 0.01);
        EXPECT_NEAR(lastCell.max.x, 500, 0.01);
        EXPECT_NEAR(lastCell.min.y, -350, 0.01);
    }
}

TEST_F(MemoryBoard, EveryPictureLiesOnTwoCardsAndTheRecipesAreAlwaysThereMarked) {
    // Several seeds, because a single lucky deal could hide a missing recipe picture or one dealt
    // to four cards.
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        engine->random.Seed(seed);
        Make({.recipePictures = 2});
        std::map<const Picture*, int> counts;
        for (GameObject* card : Cards())
            counts[PictureOf(*card)] += 1;
        // Six pairs are two recipe pictures and four optional ones.
        EXPECT_EQ(counts.size(), 6u);
        for (auto& [picture, count] : counts) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(count, 2) << picture->name();
        }
        for (const char* recipe : {"Pics/R0", "Pics/R1"})
            EXPECT_EQ(counts.count(Resources::Load<Picture>(recipe)), 1u) << recipe;
        for (GameObject* card : Cards()) {
            // The fixture's recipe pictures have names starting with R and the optional ones with
            // O, which tells them apart without asking the board.
            bool recipe = PictureOf(*card)->name()[0] == 'R';
            GameObject& item = *card->Find("CardFront/Item");
            ASSERT_EQ(item.childCount(), recipe ? 1 : 0) << PictureOf(*card)->name();
            if (!recipe) continue;
            GameObject& mark = *item.GetChild(0);
            EXPECT_EQ(mark.name(), "Mark");
            EXPECT_EQ(mark.localPosition, (Vec3{0, 0, -1}));
            EXPECT_EQ(mark.localScale, (Vec3{0.3f, 0.3f, 0.3f}));
        }
        // Four optional pictures taken, each once.
        EXPECT_EQ(board->spritesIndices.size(), 6u);
    }
}

TEST_F(MemoryBoard, TheSameSeedDealsTheSameBoardAndAnotherSeedAnother) {
    auto deal = [this](int seed) {
        // The seed has to be set before Make, as the cards are dealt in there.
        engine->random.Seed(seed);
        Make({});
        std::vector<std::string> names;
        for (GameObject* card : Cards())
            names.push_back(PictureOf(*card)->name());
        return names;
    };
    std::vector<std::string> first = deal(3);
    EXPECT_EQ(deal(3), first);
    EXPECT_NE(deal(4), first);
}

TEST_F(MemoryBoard, MoreRecipePicturesThanPairsMakeEveryPairARecipePair) {
    // Four cards make two pairs, so just the first two of the three recipe pictures fit. The
    // mandatory count still tells how many the recipe has, 3, not how many were dealt.
    Make({.boardSize = {2, 2}, .recipePictures = 3});
    std::set<std::string> shown;
    for (GameObject* card : Cards())
        shown.insert(PictureOf(*card)->name());
    EXPECT_EQ(shown, (std::set<std::string>{"R0", "R1"}));
    EXPECT_EQ(board->spritesIndices.size(), 10u) << "no optional picture used";
    EXPECT_EQ(board->mandatoryObjectsCount, 3);
}

TEST_F(MemoryBoard, WithoutARecipeNoCardIsMarked) {
    Make({});
    for (GameObject* card : Cards())
        EXPECT_EQ(card->Find("CardFront/Item")->childCount(), 0);
    EXPECT_EQ(board->mandatoryObjectsCount, 0);
}

TEST_F(MemoryBoard, TooFewPicturesMakeASmallerBoardThatStillFinishes) {
    struct Case {
        int optional;
        int recipe;
        int pairs;
    };
    // The pairs are the optional and recipe pictures added up, as in 1 + 2 = 3; -1 means no
    // recipe. The middle case has no picture at all and must give an empty board without failing.
    for (const Case& c : {Case{2, -1, 2}, Case{0, -1, 0}, Case{1, 2, 3}}) {
        SCOPED_TRACE(std::to_string(c.optional) + " pictures, recipe " + std::to_string(c.recipe));
        engine.lines.clear();
        Make({.flashDuration = 0, .optionalPictures = c.optional, .recipePictures = c.recipe});
        EXPECT_TRUE(engine.Logged("card pictures for"));
        EXPECT_EQ(board->objectsToFind, c.pairs);
        int onBoard = 0;
        // Cards without a picture stay in the list but are switched off, so the active ones are
        // counted.
        for (GameObject* card : Cards())
            if (card->activeSelf()) {
                onBoard += 1;
                EXPECT_NE(PictureOf(*card), nullptr);
            }
        EXPECT_EQ(onBoard, 2 * c.pairs);
    }
    // The last board: every pair found ends it.
    int finished = 0;
    // The listener belongs to the board of the last case, which has three pairs; Make would
    // replace that board and the listener with it.
    board->memoryGameFinished.AddListener([&] { finished += 1; });
    std::set<const Picture*> pictures;
    for (GameObject* card : Cards())
        if (card->activeSelf()) pictures.insert(PictureOf(*card));
    // The pictures were gathered beforehand, because found cards are switched off while this loop
    // runs. The wait of 1.3 seconds covers judging and unlocking, so the next taps are accepted.
    for (const Picture* picture : pictures) {
        std::vector<GameObject*> pair = PairOf(picture);
        engine.Tap(*pair[0]);
        engine.Tap(*pair[1]);
        Seconds(1.3);
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(MemoryBoard, TheFlashShowsEveryFaceLockedThenTurnsThemDown) {
    Make({.flashDuration = 3});
    for (GameObject* card : Cards()) {
        EXPECT_TRUE(Shows(*card, "RevealCard"));
        EXPECT_FALSE(Card(*card).interactable);
    }
    // The card is locked, so the tap must not become the first half of a try that goes on after
    // the flash.
    engine.Tap(*Cards()[0]);
    EXPECT_FALSE(board->firstSelection) << "a tap during the flash counts for nothing";
    Seconds(3);
    for (GameObject* card : Cards()) {
        EXPECT_TRUE(Shows(*card, "HideCard"));
        EXPECT_TRUE(Card(*card).interactable);
    }
}

TEST_F(MemoryBoard, WithAShortFlashTheCardsArePlayableAtOnce) {
    // A flash of one second is too short to be shown: the cards start face down and unlocked,
    // without the turn to RevealCard and back.
    Make({.flashDuration = 1});
    for (GameObject* card : Cards()) {
        EXPECT_TRUE(Shows(*card, "FaceDown"));
        EXPECT_TRUE(Card(*card).interactable);
    }
}

// The constructor deals the board and attaches the listeners before the test body runs. A test
// that calls Make again gets a new board on which matched and misses no longer record anything.
class MemoryTry : public MemoryTable {
protected:
    MemoryTry() {
        Make({.flashDuration = 0});
        board->cardsMatch.AddListener([this](GameObject* card) { matched.push_back(card); });
        board->cardsMiss.AddListener([this] { misses += 1; });
    }
    std::vector<GameObject*> matched;
    int misses = 0;
};

TEST_F(MemoryTry, APairLeavesTheBoardAndTheOthersKeepTheirPlaces) {
    std::vector<GameObject*> pair = PairOf(PictureOf(*Cards()[0]));
    std::vector<Rect> places;
    for (GameObject* card : Cards())
        places.push_back(RectLayout::RectInParent(*card));
    // The second card of the pair is tapped first, so the match event's argument shows that it
    // carries the first card turned and not the first in board order.
    engine.Tap(*pair[1]);
    EXPECT_TRUE(Shows(*pair[1], "RevealCard"));
    EXPECT_EQ(board->firstSelection.Get(), &Card(*pair[1]));
    engine.Tap(*pair[0]);
    EXPECT_TRUE(Shows(*pair[0], "RevealCard"));
    for (GameObject* card : Cards())
        EXPECT_FALSE(Card(*card).interactable) << "all locked while judged";
    // Just past the second a match takes to be judged: the pair is gone and counted. The further
    // 0.2 seconds below end the try, which clears the selection and unlocks the cards.
    Seconds(1.05);
    EXPECT_FALSE(pair[0]->activeSelf());
    EXPECT_FALSE(pair[1]->activeSelf());
    EXPECT_EQ(board->objectsToFind, 5);
    EXPECT_EQ(matched, (std::vector<GameObject*>{pair[1]})) << "the first card turned";
    Seconds(0.2);
    EXPECT_FALSE(board->firstSelection);
    for (GameObject* card : Cards())
        EXPECT_TRUE(Card(*card).interactable);
    // Covers the found pair as well, whose switched-off cards stay in the list.
    for (size_t i = 0; i < Cards().size(); ++i)
        EXPECT_EQ(RectLayout::RectInParent(*Cards()[i]).min, places[i].min);
    EXPECT_EQ(misses, 0);
}

TEST_F(MemoryTry, AMissTurnsBothBackAndLeavesThemOnTheBoard) {
    GameObject& first = *Cards()[0];
    // A card with another picture, so the try is sure to miss.
    GameObject& second = *OtherThan(first);
    engine.Tap(first);
    engine.Tap(second);
    Seconds(1.3);
    for (GameObject* card : {&first, &second}) {
        EXPECT_TRUE(card->activeSelf());
        EXPECT_TRUE(Shows(*card, "HideCard"));
    }
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(matched.empty());
    EXPECT_EQ(board->objectsToFind, 6);
    EXPECT_FALSE(board->firstSelection);
    EXPECT_TRUE(Card(first).interactable);
}

// Without this rule a card would match itself and a pair would be found with one card. The wait is
// longer than a try takes, so a judgement would have shown by then; the card stays selected and
// can still be tapped.
TEST_F(MemoryTry, TheFirstCardTappedAgainNeitherJudgesNorTurnsBack) {
    GameObject& first = *Cards()[0];
    engine.Tap(first);
    engine.Tap(first);
    Seconds(1.5);
    EXPECT_TRUE(Shows(first, "RevealCard"));
    EXPECT_EQ(board->firstSelection.Get(), &Card(first));
    EXPECT_EQ(misses, 0);
    EXPECT_TRUE(matched.empty());
    EXPECT_TRUE(Card(first).interactable);
}

TEST_F(MemoryTry, AThirdTapWhileATryIsJudgedCountsForNothing) {
    GameObject& first = *Cards()[0];
    GameObject& second = *OtherThan(first);
    GameObject* third = nullptr;
    for (GameObject* card : Cards())
        if (card != &first && card != &second) third = card;
    // No time passes between the three taps, so the third falls into the locked wait. It must
    // neither turn its card nor be kept for later.
    engine.Tap(first);
    engine.Tap(second);
    engine.Tap(*third);
    EXPECT_TRUE(Shows(*third, "FaceDown"));
    Seconds(1.2);
    EXPECT_EQ(misses, 1);
    EXPECT_FALSE(board->firstSelection) << "the third tap did not start a try";
}

TEST_F(MemoryTry, FindingEveryPairFinishesTheBoardOnce) {
    int finished = 0;
    board->memoryGameFinished.AddListener([&] { finished += 1; });
    std::set<const Picture*> pictures;
    for (GameObject* card : Cards())
        pictures.insert(PictureOf(*card));
    for (const Picture* picture : pictures) {
        // Checked before each pair, so an event sent too early is noticed as well as one sent
        // twice.
        EXPECT_EQ(finished, 0);
        std::vector<GameObject*> pair = PairOf(picture);
        engine.Tap(*pair[0]);
        engine.Tap(*pair[1]);
        Seconds(1.3);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(board->objectsToFind, 0);
    EXPECT_EQ(matched.size(), 6u);
    for (GameObject* card : Cards())
        EXPECT_FALSE(Card(*card).interactable) << "the finished board stays locked";
}

TEST_F(MemoryBoard, ACardTemplateWithoutItsPictureIsReportedAndTheClockStillEnds) {
    // Such a board cannot be played to its end, so the two-second clock is what has to bring the
    // player back to the potion scene.
    Make({.flashDuration = 0, .timer = 2, .withItem = false});
    EXPECT_TRUE(engine.Logged("CardFront/Item"));
    Seconds(3);
    EXPECT_TRUE(engine.Logged("Time up!"));
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 3);
}

// Cards reach their board through a static reference, which outlives a scene. It has to follow the
// second Make, or new cards would report their taps to the old board.
TEST_F(MemoryBoard, ACardFromAnEarlierVisitFindsTheNewBoard) {
    Make({});
    MiniGameMemoryGame::MemoryGameBoard* earlier = board;
    EXPECT_EQ(MiniGameMemoryGame::MemoryGameCard::board.Get(), earlier);
    Make({});
    EXPECT_NE(board, earlier);
    EXPECT_EQ(MiniGameMemoryGame::MemoryGameCard::board.Get(), board);
}

} // namespace
