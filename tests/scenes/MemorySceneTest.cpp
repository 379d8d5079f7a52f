/*
 * Checks the memory mini game in its real scene, with the engine stepped by the test itself. Enter
 * comes first in each test: it stores the recipe in the shared GlobalVariables, loads the scene
 * and sets the board pointer from which Pairs groups the dealt cards. One test deals the board for
 * eight recipes and compares the pictures with the recipe's tasks. The other taps a miss and then
 * the six pairs, and follows the win until the scene is left.
 */
#include "support/GameTest.h"

#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "minigames/memory/MemoryGameBoard.h"
#include "minigames/memory/MemoryGameCard.h"

#include "platform/content/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace platform;
using MiniGameMemoryGame::MemoryGameBoard;
using MiniGameMemoryGame::MemoryGameCard;

namespace {

const char* const recipes[] = {"CreatureOwl",    "CreatureBat",    "CreatureBear",
                               "CreatureBunny",  "CreatureDragon", "CreatureFrog",
                               "CreatureKitten", "CreatureUnicorn"};

// The real "10_MemoryGame" with a recipe chosen, once the flash is over.
class MemoryScene : public GameTest {
protected:
    MemoryScene() : GameTest(MOONBREW_CONTENT_DIR) {}

    void Enter(const std::string& recipe) {
        // The recipe has to be in GlobalVariables before the scene loads, because the deal depends
        // on it.
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/" + recipe));
        EXPECT_TRUE(engine->scenes.LoadNow("10_MemoryGame"));
        engine.Step(5 * 60);
        // The board belongs to the scene just loaded, so a pointer from an earlier Enter must not
        // be used again.
        board =
            GameObject::FindInScenes("Canvas/BoardFrame/Board")->GetComponent<MemoryGameBoard>();
    }

    // The cards of each picture, in board order.
    std::map<const Picture*, std::vector<GameObject*>> Pairs() const {
        // The key is the picture's address: cards pair up only when they share one Picture object,
        // and the order of the pictures has no meaning.
        std::map<const Picture*, std::vector<GameObject*>> pairs;
        for (auto& card : board->allCards)
            pairs[MemoryGameCard::PictureOf(*card)].push_back(card.Get());
        return pairs;
    }

    MemoryGameBoard* board = nullptr;
};

TEST_F(MemoryScene, EveryRecipesCardsAreDealtMarkedAndNoOptionalPictureIsARecipes) {
    for (const char* name : recipes) {
        SCOPED_TRACE(name);
        Enter(name);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->allCards.size(), 12u);
        // Entry 3 is the group this game plays; the other test finds the same 3 in
        // lastMiniGamePlayed.
        MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[3];
        auto pairs = Pairs();
        EXPECT_EQ(pairs.size(), 6u);
        for (auto& [picture, cards] : pairs) {
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(cards.size(), 2u) << picture->name();
            bool recipe = group.Contains(picture);
            for (GameObject* card : cards)
                EXPECT_EQ(card->Find("CardFront/Item")->childCount(), recipe ? 1 : 0)
                    << picture->name();
        }
        for (const MiniGameTask& task : group.miniGameTasks)
            EXPECT_EQ(pairs.count(task.taskItem.Get()), 1u) << task.taskItem->name();
        for (auto& picture : board->optionalCardSprites)
            for (const char* other : recipes)
                EXPECT_FALSE(
                    Resources::Load<PotionRecipe>(std::string("PotionRecipes/Creatures/") + other)
                        ->ingredients[3]
                        ->Contains(picture.Get()))
                    << picture->name() << " is a task of " << other;
        // Cards big enough for a child's finger, with room between them.
        Rect first = RectLayout::RectInParent(*board->allCards[0]);
        Rect second = RectLayout::RectInParent(*board->allCards[1]);
        EXPECT_GE(first.width(), 120);
        EXPECT_GE(first.height(), 120);
        // The gap is measured along x, so the first two cards must lie side by side from left to
        // right: one from 0 to 200 and the next starting at 260 leave exactly 60.
        EXPECT_GE(second.min.x - first.max.x, 60);
    }
}

TEST_F(MemoryScene, TurningEveryPairByTapsGoesBackToTheCauldronWithTheTasksWon) {
    Enter("CreatureKitten");
    MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[3];
    auto pairs = Pairs();
    GameObject& hint = *GameObject::FindInScenes("Canvas/Tutorial", true);
    EXPECT_TRUE(hint.activeInHierarchy()) << "the first play shows the hand";
    // A miss first: two cards of different pictures.
    engine.Tap(*pairs.begin()->second[0]);
    engine.Tap(*std::next(pairs.begin())->second[0]);
    engine.Step(80);
    // objectsToFind counts the pairs still open, so a miss leaves it at 6.
    EXPECT_EQ(board->objectsToFind, 6);
    EXPECT_FALSE(hint.activeSelf()) << "the first try ends the hint";
    // The loop also taps the two cards of the miss, so they must have turned back within the 80
    // steps above.
    for (auto& [picture, cards] : pairs) {
        engine.Tap(*cards[0]);
        engine.Tap(*cards[1]);
        engine.Step(80);
    }
    EXPECT_EQ(board->objectsToFind, 0);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 3);
    EXPECT_TRUE(group.miniGamePlayed);
    EXPECT_TRUE(group.miniGameWon);
    EXPECT_TRUE(group.AllTasksCompleted());
    // The win is celebrated before the way back: confetti and the won ingredients.
    EXPECT_TRUE(GlobalVariables::gameFinished);
    EXPECT_TRUE(GameObject::FindInScenes("Canvas/GameEnding/Stage/Confetti"));
    GameObject& items = *GameObject::FindInScenes("Canvas/GameEnding/Stage/Items");
    EXPECT_EQ(items.childCount(), static_cast<int>(group.miniGameTasks.size()));
    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    // The checks above run about 80 steps after the last tap, while the celebration still holds
    // back the scene change; 150 more steps take it past that point.
    engine.Step(150);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_FALSE(items.GetChild(0)->activeSelf()) << "gone to the shelf";
    engine.Step(60 * 3);
    EXPECT_NE(SceneManager::ActiveSceneName(), "10_MemoryGame") << "the game has gone on";
}

} // namespace
