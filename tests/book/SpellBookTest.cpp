/*
 * Checks the book of recipes: filling a page, turning by method call and by swipe, the marks for
 * unlocked creatures, and choosing a recipe to brew. The fixture writes pictures and animators
 * once; Open writes a recipe with two task groups for each name and loads a scene whose book lists
 * them in that order. Time matters throughout, since a turn changes the page number at once, the
 * pictures half a second later, and blocks another turn for about a second. Tests therefore step
 * by seconds between actions and read the results back by object path.
 */
#include "support/GameTest.h"
#include "support/TestPictures.h"

#include "book/SpellBook.h"
#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"

#include "platform/animation/Animator.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// A book of the recipes named (each with a picture of its own name and two groups of two and
// one tasks) over the whole screen, with its arrows, marks and a choose button.
class Book : public GameTest {
protected:
    Book() {
        for (const char* name : {"A", "B", "C", "X", "Y", "Z"})
            engine.WriteFile(std::string("resources/Pics/") + name + ".svg", pictures::blank);
        // The state names are what BookState returns, so the checks on turning and closing compare
        // against them.
        engine.WriteFile(
            "resources/Anim/Book.yaml",
            "version: 1\nasset:\n  type: AnimatorController\n  defaultState: Still\n"
            "  states: [{name: Still}, {name: BookNextPage}, {name: BookPreviousPage}, "
            "{name: BookClose}]\n");
        engine.WriteFile(
            "resources/Anim/Transition.yaml",
            "version: 1\nasset:\n  type: AnimatorController\n  states: [{name: Still}, "
            "{name: TransitionHide}, {name: TransitionShow}]\n");
    }

    void Open(const std::vector<std::string>& recipes) {
        std::string list;
        // Page order is the order of the names. For A the first group holds the pictures X and A
        // and the second only Y, so both a full and a partly used group appear on each page.
        for (auto& name : recipes) {
            engine.WriteFile("resources/Tasks/" + name + "0.yaml",
                             "version: 1\nasset: {type: MiniGameTasks, miniGameTasks: [{taskItem: "
                             "Pics/X}, {taskItem: Pics/" +
                                 name + "}]}\n");
            engine.WriteFile("resources/Tasks/" + name + "1.yaml",
                             "version: 1\nasset: {type: MiniGameTasks, miniGameTasks: [{taskItem: "
                             "Pics/Y}]}\n");
            engine.WriteFile("resources/PotionRecipes/Creatures/" + name + ".yaml",
                             "version: 1\nasset: {type: PotionRecipe, thumbnail: Pics/" + name +
                                 ", ingredients: [Tasks/" + name + "0, Tasks/" + name + "1]}\n");
            // The comma is left out before the first entry, so A and B give
            // "PotionRecipes/Creatures/A, PotionRecipes/Creatures/B", ready to stand between the
            // brackets in the scene.
            list += std::string(list.empty() ? "" : ", ") + "PotionRecipes/Creatures/" + name;
        }
        // Label comes first and has no image, so the task pictures belong to the children after
        // it, S1 and S2.
        std::string slots = "[{name: Label}, {name: S1, components: [{type: Image}]}, {name: S2, "
                            "components: [{type: Image}]}]";
        engine.LoadScene("05_SpellSelection", R"(version: 1
objects:
  - name: Main Camera
    transform: {position: [0, 0, -10]}
    components: [{type: Camera}]
  - name: EventSystem
    components: [{type: EventSystem}]
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}, {type: GraphicRaycaster}, {type: MenuManager}]
    children:
      - {name: TransitionScreenHolder, children: [{name: AnimationHolder, components: [{type: Animator, controller: Anim/Transition}]}]}
      - name: Book
        rect: {size: [1600, 800]}
        components:
          - type: Image
          - {type: Animator, controller: Anim/Book}
          - type: SpellBook
            creatureImage: Book/Creature
            ingredientsHolders: [Book/G0, Book/G1]
            unlocked: Book/Unlocked
            unlockedGolden: Book/Golden
            buttonNextPage: Next
            buttonPreviousPage: Previous
            potionRecipes: [)" + list + R"(]
        children:
          - {name: Creature, components: [{type: Image}]}
          - {name: G0, children: )" + slots + R"(}
          - {name: G1, children: )" + slots + R"(}
          - {name: Unlocked, active: false}
          - {name: Golden, active: false}
      - {name: Next}
      - {name: Previous}
)");
        book = GameObject::FindInScenes("Canvas/Book")->GetComponent<SpellBook>();
    }

    // Counts 60 steps to a second and rounds to the nearest: 0.55 gives 33 steps and 0.95 gives
    // 57.
    void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60 + 0.5)); }
    // The path starts below the canvas, so parts of the book need the Book/ prefix here, while
    // Picture adds it by itself.
    bool Shown(const std::string& path) {
        return GameObject::FindInScenes("Canvas/" + path, true)->activeSelf();
    }
    std::string Picture(const std::string& path) {
        auto* image = GameObject::FindInScenes("Canvas/Book/" + path, true)->GetComponent<Image>();
        return image->picture ? image->picture->name() : "";
    }
    std::string BookState() {
        return GameObject::FindInScenes("Canvas/Book")
            ->GetComponent<Animator>()
            ->GetCurrentAnimatorStateInfo()
            .name;
    }
    // A finger put down in the middle of the screen, moved by dx pixels in steps, and lifted.
    void Swipe(float dx) {
        // The finger moves in ten equal parts, 15 pixels each for a dx of 150. With the press and
        // the lift a swipe takes 12 steps, a fifth of a second, which counts towards the waiting
        // time between turns.
        Vec2 at{960, 540};
        engine->input().PointerDown(at);
        engine.Step();
        for (int i = 1; i <= 10; ++i) {
            engine->input().PointerMove(at + Vec2{dx * i / 10, 0});
            engine.Step();
        }
        engine->input().PointerUp(at + Vec2{dx, 0});
        engine.Step();
    }

    SpellBook* book = nullptr;
};

TEST_F(Book, TheFirstPageIsFilledAfterOpeningAndTheArrowsHideAtTheEnds) {
    Open({"A", "B", "C"});
    // Open steps no frame, so the arrows are already right when the scene has loaded, before the
    // page itself is filled.
    EXPECT_FALSE(Shown("Previous"));
    EXPECT_TRUE(Shown("Next"));
    engine.Step(2);
    EXPECT_EQ(Picture("Creature"), "A");
    EXPECT_EQ(Picture("G0/S1"), "X");
    EXPECT_EQ(Picture("G0/S2"), "A");
    EXPECT_EQ(Picture("G1/S1"), "Y");
    EXPECT_FALSE(Shown("Book/G1/S2")) << "a slot beyond the group's tasks is hidden";
    book->BookNextPage();
    EXPECT_EQ(book->currentPage, 0) << "refused before the first fill has ended";
    Seconds(0.5);
    book->BookNextPage();
    EXPECT_EQ(book->currentPage, 1);
    EXPECT_EQ(BookState(), "BookNextPage");
    EXPECT_TRUE(Shown("Previous"));
    EXPECT_EQ(Picture("Creature"), "A") << "the new page is shown half a second later";
    Seconds(0.55);
    EXPECT_EQ(Picture("Creature"), "B");
    Seconds(0.5);
    // 0.55 and 0.5 seconds have passed since the last turn, just over the second that has to lie
    // between two turns.
    book->BookNextPage();
    EXPECT_EQ(book->currentPage, 2);
    EXPECT_FALSE(Shown("Next"));
    Seconds(1.1);
    // The wait is over, so it is the last page and not the delay that stops this turn.
    book->BookNextPage();
    EXPECT_EQ(book->currentPage, 2);
    book->BookPreviousPage();
    EXPECT_EQ(book->currentPage, 1);
    EXPECT_EQ(BookState(), "BookPreviousPage");
    EXPECT_TRUE(Shown("Next"));
    Seconds(1.1);
    book->BookPreviousPage();
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_FALSE(Shown("Previous"));
}

TEST_F(Book, ASingleRecipeTurnsNowhereAndLeavesTheNextArrowAsTheSceneHasIt) {
    Open({"A"});
    Seconds(1);
    book->BookNextPage();
    book->BookPreviousPage();
    EXPECT_EQ(book->currentPage, 0);
    EXPECT_TRUE(Shown("Next"));
    EXPECT_FALSE(Shown("Previous"));
}

TEST_F(Book, ASwipeTurnsOnePageEachWayAndATapNone) {
    Open({"A", "B", "C"});
    Seconds(1);
    // A negative dx drags to the left and turns to the next page; a positive one goes back.
    Swipe(-60);
    EXPECT_EQ(book->currentPage, 0) << "within the threshold";
    Swipe(-1500);
    EXPECT_EQ(book->currentPage, 1) << "one drag turns one page however far it goes";
    Seconds(1.1);
    Swipe(-150);
    EXPECT_EQ(book->currentPage, 2);
    // The last turn fell within the swipe before. Its 0.2 seconds at most, these 0.5 and the 0.2
    // of the next swipe make 0.9, still under a second. The later wait of 0.6 takes it well past.
    Seconds(0.5);
    Swipe(200);
    EXPECT_EQ(book->currentPage, 2) << "a turn less than a second after the last is ignored";
    Seconds(0.6);
    Swipe(200);
    EXPECT_EQ(book->currentPage, 1);
}

TEST_F(Book, TheMarksFollowTheCollectionRecord) {
    struct Case {
        const char* record;
        bool unlocked;
        // The marks belong to page A, where the book opens. A is found at any place in the record,
        // and a golden entry lights both marks, while an entry for B or C alone says nothing about
        // A.
        bool golden;
    } cases[] = {{"", false, false},
                 {"B#A", true, false},
                 {"AG", true, true},
                 {"AnG#B", true, true},
                 {"C", false, false}};
    for (auto& c : cases) {
        // Saved before the book is opened, as the marks are set when the page is filled; the short
        // wait below gives that first fill its time.
        GamePrefs::SaveCollection(c.record);
        Open({"A", "B"});
        Seconds(0.1);
        EXPECT_EQ(Shown("Book/Unlocked"), c.unlocked) << c.record;
        EXPECT_EQ(Shown("Book/Golden"), c.golden) << c.record;
    }
}

TEST_F(Book, ChoosingFromTheBookTakesThePageTurnedToAndLeavesASecondLater) {
    Open({"A", "B"});
    // Lets the first fill end, since a turn before that is refused and the choice would then be A.
    Seconds(1);
    GlobalVariables::lastCreatureUnlocked = "CreatureOwl";
    book->BookNextPage();
    auto* menus = GameObject::FindInScenes("Canvas")->GetComponent<MenuManager>();
    // Chosen right after the turn, while the book still shows the pictures of A, so the recipe has
    // to come from the page number and not from what is on screen.
    menus->SelectPotionRecipe(book);
    EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, "");
    ASSERT_NE(GlobalVariables::selectedPotionRecipe.Get(), nullptr);
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe->name(), "B");
    EXPECT_EQ(BookState(), "BookClose");
    // With the raycaster off, the canvas takes no more presses while the book closes.
    EXPECT_FALSE(GameObject::FindInScenes("Canvas")->GetComponent<GraphicRaycaster>()->enabled());
    // 57 steps stay just short of a second and the 6 after them pass it, so the scene change is
    // pinned to between 0.95 and 1.05 seconds.
    Seconds(0.95);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    Seconds(0.1);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
}

TEST_F(Book, ChoosingByNameLeavesAtOnceAndAnUnknownNameChangesNothing) {
    Open({"A", "B"});
    auto* menus = GameObject::FindInScenes("Canvas")->GetComponent<MenuManager>();
    // An unknown name is logged, selects nothing and leaves the raycaster on, so the player can
    // still choose again.
    menus->SelectPotionRecipe(std::string("Nope"));
    EXPECT_TRUE(engine.Logged("No recipe named 'Nope'"));
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe.Get(), nullptr);
    EXPECT_TRUE(GameObject::FindInScenes("Canvas")->GetComponent<GraphicRaycaster>()->enabled());
    // No frame is stepped after this call, so the scene to load must be set within it, without the
    // second that choosing from the book takes.
    menus->SelectPotionRecipe(std::string("A"));
    ASSERT_NE(GlobalVariables::selectedPotionRecipe.Get(), nullptr);
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe->name(), "A");
    EXPECT_TRUE(engine.Logged("SelectedPotionRecipe: A"));
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
    EXPECT_FALSE(GameObject::FindInScenes("Canvas")->GetComponent<GraphicRaycaster>()->enabled());
}

} // namespace
