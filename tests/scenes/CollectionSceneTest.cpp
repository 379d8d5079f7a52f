/*
 * Opens the collection as if a brew had just unlocked a creature, then checks its cards, the card
 * it comes to rest on and the way back to the cauldron. No brew is played: the stored collection,
 * the chosen recipe, the last unlocked creature and the previous scene are set by hand before the
 * scene is loaded. The test then steps the engine in short stretches, since the play button and
 * the card fronts change over time.
 */
#include "support/GameTest.h"

#include "book/CollectionManager.h"
#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "dressup/ScrollRectSnapController.h"

#include "platform/content/Resources.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The game's own collection, opened from the game-finished popup after a brew.
class CollectionScene : public GameTest {
protected:
    CollectionScene() : GameTest(MOONBREW_CONTENT_DIR) {}

    void Reach(const std::string& scene) {
        for (int frames = 0; SceneManager::ActiveSceneName() != scene && frames < 300; ++frames)
            engine.Step();
        ASSERT_EQ(SceneManager::ActiveSceneName(), scene);
    }
    GameObject& Cells() {
        return *GameObject::FindInScenes("Canvas/Collection/ScrollView/Content");
    }
    bool PlayShown() { return GameObject::FindInScenes("Canvas/PlayButton", true)->activeSelf(); }
};

TEST_F(CollectionScene, AfterABrewItOpensOnTheNewCreatureAndBackShowsItAgain) {
    // The entries are joined by "#". CreatureBunnyG is stored without a plain CreatureBunny, yet
    // both bunny cells are expected to show as found below.
    GamePrefs::SaveCollection("CreatureOwl#Monster_2#CreatureBunnyG");
    GlobalVariables::ChoosePotionRecipe(
        *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny"));
    GlobalVariables::lastCreatureUnlocked = "CreatureBunny";
    // The scene the back button is expected to reach at the end of the test.
    GlobalVariables::previousScene = "06_PotionMaking";
    ASSERT_TRUE(engine->scenes.LoadNow("11_Collection"));
    engine.Step();
    EXPECT_FALSE(PlayShown()) << "hidden until a creature card is at rest";
    engine.Step(10);

    // Eight creatures by name, the bunny's golden card after hers, then the monster.
    const std::vector<std::string> recipes{
        "CreatureBat",  "CreatureBear",   "CreatureBunny", "CreatureBunny",   "CreatureDragon",
        "CreatureFrog", "CreatureKitten", "CreatureOwl",   "CreatureUnicorn", "Monster_2"};
    auto* manager =
        GameObject::FindInScenes("Canvas/Collection")->GetComponent<CollectionManager>();
    // Fatal on purpose: the loop below indexes recipes by cell, so a longer list of cells would
    // read past its end.
    ASSERT_EQ(Cells().childCount(), static_cast<int>(recipes.size()));
    EXPECT_EQ(manager->monstersStartIndex, 9);
    for (int cell = 0; cell < Cells().childCount(); ++cell) {
        SCOPED_TRACE(recipes[cell]);
        // Cells 2 and 3 both map to CreatureBunny, so the name alone does not tell the plain card
        // from the golden one.
        EXPECT_EQ(manager->creaturesMap.at(cell), recipes[cell]);
        GameObject& front = *Cells().GetChild(cell)->Find("Card/AnimationHolder/CardFrontHolder");
        bool found = recipes[cell] == "CreatureOwl" || recipes[cell] == "CreatureBunny" ||
                     recipes[cell] == "Monster_2";
        // A card not yet found has the first child of its portrait background switched on, no
        // figure and no description; a found card is the reverse. The name is filled in on both.
        EXPECT_EQ(front.Find("PortraitBG")->GetChild(0)->activeSelf(), !found);
        EXPECT_EQ(front.Find("FigureHolder")->childCount(), found ? 1 : 0);
        EXPECT_EQ(front.Find("Description")->GetComponent<Text>()->text.empty(), !found)
            << "a monster's card has its line too";
        EXPECT_EQ(front.Find("Name")->GetComponent<Text>()->text.empty(), false);
    }
    // Counting from zero, Bat is 0, Bear 1, the plain bunny 2 and the golden one 3.
    auto* carousel = Cells().GetComponent<ScrollRectSnapController>();
    EXPECT_EQ(carousel->currentCharacter, 3) << "the golden card";
    EXPECT_TRUE(PlayShown());
    engine.Step(30);
    EXPECT_TRUE(Cells().GetChild(3)->Find("Card/AnimationHolder/CardFrontHolder")->activeSelf())
        << "the card in the middle shows its front";
    EXPECT_FALSE(Cells().GetChild(4)->Find("Card/AnimationHolder/CardFrontHolder")->activeSelf());

    // Invokes the click handler directly, so this step does not depend on where the button lies on
    // screen.
    GameObject::FindInScenes("Canvas/UIButtonsHolder/ButtonBack")
        ->GetComponent<Button>()
        ->onClick.Invoke();
    Reach("06_PotionMaking");
    engine.Step();
    EXPECT_NE(GameObject::FindInScenes("Canvas/Gameplay/Creatures/CreatureBunny"), nullptr);
    // Coming back to the cauldron shows the bunny again but must not store it a second time.
    EXPECT_EQ(GamePrefs::Collection(), "CreatureOwl#Monster_2#CreatureBunnyG");
    for (auto& line : engine.lines)
        if (!line.starts_with("info")) ADD_FAILURE() << line;
}

} // namespace
