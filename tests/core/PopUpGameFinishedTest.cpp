/*
 * Checks the popup that ends a brew: how it paints the recipe's tasks as won or lost, and what its
 * buttons keep when they leave. The fixture writes a small recipe and a scene with more cells than
 * the recipe fills. The tests choose the recipe through GlobalVariables, which carries the brew's
 * progress, then call Initialize or a button handler and compare cells or globals.
 */
#include "support/GameTest.h"
#include "support/TestPictures.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "core/PopUpGameFinished.h"

#include "platform/content/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// The popup with rows of two pictures over a recipe of two groups: pictures A, B and C.
class GameFinished : public GameTest {
protected:
    GameFinished() {
        for (const char* name : {"A", "B", "C"})
            engine.WriteFile(std::string("resources/Pics/") + name + ".svg", pictures::blank);
        // Two tasks in the first group and one in the second, so the second row has a cell to
        // spare and the third row has no group at all.
        engine.WriteFile("resources/G0.yaml",
                         "version: 1\nasset: {type: MiniGameTasks, "
                         "miniGameTasks: [{taskItem: Pics/A}, {taskItem: Pics/B}]}\n");
        engine.WriteFile("resources/G1.yaml", "version: 1\nasset: {type: MiniGameTasks, "
                                              "miniGameTasks: [{taskItem: Pics/C}]}\n");
        engine.WriteFile("resources/Owl.yaml",
                         "version: 1\nasset: {type: PotionRecipe, ingredients: [G0, G1]}\n");
        // The popup's buttons leave through the menu manager, so the scene gets a cover with the
        // states the manager plays.
        engine.WriteFile(
            "resources/Anim/Transition.yaml",
            "version: 1\nasset:\n  type: AnimatorController\n  states: [{name: Still}, "
            "{name: TransitionHide}, {name: TransitionShow}]\n");
        // Has no braces of its own, because it is spliced into the middle of each cell's inline
        // mapping. Fully transparent white differs from both colours the popup paints, so an
        // untouched cell can be recognised.
        std::string cell = "components: [{type: Image, color: \"#FFFFFF00\"}]";
        engine.LoadScene("06_PotionMaking", R"(version: 1
objects:
  - name: Canvas
    components: [{type: MenuManager}]
    children:
      - {name: TransitionScreenHolder, children: [{name: AnimationHolder, components: [{type: Animator, controller: Anim/Transition}]}]}
      - name: PopUps
        children:
          - name: PopUpGameFinished
            components: [{type: PopUpGameFinished, contentHolder: PopUps/PopUpGameFinished/AnimationHolder/Body/Rows}]
            children:
              - name: AnimationHolder
                children:
                  - name: Body
                    children:
                      - {name: HeaderHolder, children: [{name: TextHeader, components: [{type: Text, text: Title}]}]}
                      - name: Rows
                        children:
                          - {name: R0, children: [{name: A, )" +
                                                cell + "}, {name: B, " + cell + R"(}]}
                          - {name: R1, children: [{name: A, )" +
                                                cell + "}, {name: B, " + cell + R"(}]}
                          - {name: R2, children: [{name: A, )" +
                                                cell + R"(}]}
)");
        popUp = GameObject::FindInScenes("Canvas/PopUps/PopUpGameFinished")
                    ->GetComponent<PopUpGameFinished>();
    }

    Image& Cell(const std::string& path) {
        return *popUp->gameObject()
                    ->Find("AnimationHolder/Body/Rows/" + path)
                    ->GetComponent<Image>();
    }
    std::string Title() {
        return popUp->gameObject()
            ->Find("AnimationHolder/Body/HeaderHolder/TextHeader")
            ->GetComponent<Text>()
            ->text;
    }
    void Choose() {
        GlobalVariables::ChoosePotionRecipe(*Resources::Load<PotionRecipe>("Owl"));
        // Any value but -1 would do: each button is expected to put it back to -1.
        GlobalVariables::lastMiniGamePlayed = 3;
    }

    PopUpGameFinished* popUp = nullptr;
};

TEST_F(GameFinished, WonTasksShowBrightAndTheOthersGreyedRowsBeyondTheRecipeKeepTheirLook) {
    Choose();
    // A task is identified by its group's index and its picture, so this wins B in row 0 and
    // leaves A and C open.
    GlobalVariables::CompleteTask(0, Resources::Load<Picture>("Pics/B"));
    popUp->Initialize("Oops!");
    EXPECT_EQ(Title(), "Oops!");
    const Color bright{1, 1, 1, 1};
    const Color grey{0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(Cell("R0/A").picture->name(), "A");
    EXPECT_EQ(Cell("R0/A").color, grey);
    EXPECT_EQ(Cell("R0/B").picture->name(), "B");
    EXPECT_EQ(Cell("R0/B").color, bright);
    EXPECT_EQ(Cell("R1/A").picture->name(), "C");
    EXPECT_EQ(Cell("R1/A").color, grey);
    // Row 1 has two cells for a single task, so the second keeps no picture and its first colour,
    // as does the whole of row 2.
    EXPECT_EQ(Cell("R1/B").picture.Get(), nullptr);
    EXPECT_EQ(Cell("R1/B").color, (Color{1, 1, 1, 0}));
    EXPECT_EQ(Cell("R2/A").color, (Color{1, 1, 1, 0}));
}

TEST_F(GameFinished, AnEmptyTitleKeepsTheOldOneAndNoRecipeOnlyLogs) {
    // No recipe has been chosen here, so the call logs and leaves the cells alone; the empty title
    // means keep what the scene has.
    popUp->Initialize("");
    EXPECT_EQ(Title(), "Title");
    EXPECT_TRUE(engine.Logged("Game Finished Initialize, SelectedPotionRecipe je null!"));
    EXPECT_EQ(Cell("R0/A").picture.Get(), nullptr);
}

TEST_F(GameFinished, EachButtonLeavesForItsSceneWithWhatItKeepsOfTheBrew) {
    struct Case {
        void (PopUpGameFinished::*button)();
        const char* scene;
        bool recipeKept;
        const char* lastCreature;
    } cases[] = {
        {&PopUpGameFinished::TryAgain, "05_SpellSelection", false, "CreatureOwl"},
        {&PopUpGameFinished::Home, "02_HomeScreen", false, ""},
        {&PopUpGameFinished::MyCollection, "11_Collection", true, "CreatureOwl"},
    };
    for (auto& c : cases) {
        // Chosen anew for each button, because the one before may have cleared the recipe.
        Choose();
        GlobalVariables::lastCreatureUnlocked = "CreatureOwl";
        (popUp->*c.button)();
        // No frame is stepped, so only the request for the scene is checked and the popup stays
        // alive for all three buttons.
        EXPECT_EQ(GlobalVariables::sceneToLoad, c.scene);
        EXPECT_EQ(GlobalVariables::selectedPotionRecipe.Get() != nullptr, c.recipeKept) << c.scene;
        EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, -1) << c.scene;
        EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, c.lastCreature) << c.scene;
    }
}

} // namespace
