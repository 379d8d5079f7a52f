/*
 * Builds a small hidden-object scene from generated asset files and plays it with simulated taps
 * and frames, checking the rules for listing, misses, hints, time and the ending. Make writes the
 * files, picks a recipe, loads the scene and leaves the game paused; Play resumes it, so a test
 * that taps calls Make and then Play. Taps go through the engine's input, while results are read
 * from the manager's fields, the scene objects, the log and GlobalVariables. Those globals and the
 * log outlive a scene, so tests that build several games renew or clear them between cases.
 */
#include "support/GameTest.h"
#include "support/TestPictures.h"

#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "minigames/hidden/HiddenLevelManager.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The defaults list three of six objects: recipe objects 1 and 4, then one drawn from 0, 2, 3 and
// 5. A test overrides just the fields it is about, and the numbers expected elsewhere, such as
// task indices, rest on these values.
struct Picture {
    int objects = 6;
    int itemsToFind = 3;
    // Pictures P0 ... of the recipe's group 0; none means no recipe is chosen.
    std::vector<int> recipe = {1, 4};
    // Entries of the level layout; -1 is one per object.
    int layoutEntries = -1;
    int hints = 2;
    int timeLimit = 10;
};

// A small picture of `objects` hidden objects in a row, each named O<i> with the picture P<i>, a
// list with its two scroll views, the hint button with its pictures, and the continue popup.
class HiddenGame : public GameTest {
protected:
    // Each call writes its own layout, recipe and scene: loaded assets stay cached.
    void Make(const Picture& setup) {
        // The number becomes part of the level, tasks, recipe and scene names, so a second Make in
        // the same test does not get the first one's cached assets. Files with the same content in
        // each call keep fixed names.
        std::string n = std::to_string(++made);
        // The hint pictures reuse these files as P0 to P<hints>, so a setup needs more objects
        // than hints or the scene names a picture that was not written here.
        for (int i = 0; i < setup.objects; ++i)
            engine.WriteFile("resources/Pics/P" + std::to_string(i) + ".svg", pictures::blank);
        engine.WriteFile("resources/Item.yaml",
                         "version: 1\nasset:\n  type: AnimatorController\n  defaultState: Idle\n"
                         "  states: [{name: Idle}, {name: Hit}, {name: Hint}]\n");
        engine.WriteFile("resources/Arrows.yaml",
                         "version: 1\nasset:\n  type: AnimatorController\n  states: [{name: "
                         "BotBlinking}, {name: TopBlinking}, {name: BothBlinking}]\n");
        engine.WriteFile("resources/Transition.yaml",
                         "version: 1\nasset:\n  type: AnimatorController\n  states:\n"
                         "    - {name: TransitionHide}\n    - {name: TransitionShow}\n");
        engine.WriteFile("resources/Entry.yaml",
                         "version: 1\ntemplate:\n  name: Entry\n  rect: {}\n  children:\n"
                         "    - {name: Look, rect: {}, components: [{type: Image}]}\n"
                         "    - {name: Check, active: false, rect: {}}\n"
                         "    - {name: ItemMarkHolder, rect: {}}\n");
        engine.WriteFile("resources/Mark.yaml", "version: 1\ntemplate: {name: Mark, rect: {}}\n");
        // A count that differs from the number of objects gives the manager a layout that does not
        // fit the scene, which the bad content test relies on.
        int entries = setup.layoutEntries < 0 ? setup.objects : setup.layoutEntries;
        std::string level = "version: 1\nasset:\n  type: AdvancedLevelData\n  items:\n";
        // Entry i sits 250 further right than the one before, and its order in layer is i + 1.
        // Entry 2 therefore gets x = -750 + 500 = -250 and order 3, the values the layout test
        // expects.
        for (int i = 0; i < entries; ++i)
            level += "    - {itemPosition: [" + std::to_string(-750 + 250 * i) +
                     ", 100, 0], scale: [1.2, 1.2, 1], rotation: {z: 0, w: 1}, orderInLayer: " +
                     std::to_string(i + 1) + "}\n";
        if (entries == 0) level += "    []\n";
        engine.WriteFile("resources/Level" + n + ".yaml", entries ? level
                                                                  : "version: 1\nasset:\n  type: "
                                                                    "AdvancedLevelData\n");
        std::string tasks = "version: 1\nasset:\n  type: MiniGameTasks\n  miniGameTasks:\n";
        // Tasks follow the order of the recipe, not the object numbers: with {1, 4}, object 1 is
        // task 0 and object 4 is task 1.
        for (int picture : setup.recipe)
            tasks += "    - {taskItem: Pics/P" + std::to_string(picture) + "}\n";
        engine.WriteFile("resources/Tasks" + n + ".yaml", tasks);
        engine.WriteFile("resources/Recipe" + n + ".yaml",
                         "version: 1\nasset:\n  type: PotionRecipe\n  ingredients: [Tasks" + n +
                             "]\n");
        // With an empty recipe nothing is chosen here, and an earlier choice is not cleared
        // either. A case that wants no recipe must start with globals that hold none.
        if (!setup.recipe.empty())
            GlobalVariables::ChoosePotionRecipe(*Resources::Load<PotionRecipe>("Recipe" + n));

        std::string objects;
        // The animator sits on the inner Holder and the picture, sorting canvas and collider on
        // its ItemImage child. Playing and the layout test walk these paths, so renaming a level
        // here breaks them.
        for (int i = 0; i < setup.objects; ++i)
            objects += "          - name: O" + std::to_string(i) +
                       "\n            rect: {size: [100, 100]}\n            children:\n"
                       "              - name: Holder\n                rect: {size: [100, 100]}\n"
                       "                components: [{type: Animator, controller: Item}]\n"
                       "                children:\n"
                       "                  - name: ItemImage\n                    rect: {size: "
                       "[100, 100]}\n                    components: [{type: Image, picture: "
                       "Pics/P" +
                       std::to_string(i) +
                       "}, {type: Canvas, overrideSorting: true}, {type: BoxCollider2D, size: "
                       "[100, 100]}]\n";
        std::string hintPictures;
        // One picture for each count that can be left, zero included: two hints need three
        // pictures, P0, P1 and P2. The loop's n hides the string n only inside the loop; the scene
        // name below uses the string again.
        for (int n = 0; n <= setup.hints; ++n)
            hintPictures += std::string(n ? ", " : "") + "Pics/P" + std::to_string(n);
        // The manager's references are given as paths or names within this scene, so the objects
        // above and the manager's entry at the end have to change together. MissX, NoHints and
        // PopUp start inactive, which lets the tests see them being switched on.
        engine.LoadScene(
            "Hidden" + n,
            "version: 1\nobjects:\n"
            "  - {name: Main Camera, transform: {position: [0, 0, -10]}, components: [{type: "
            "Camera, orthographicSize: 5}]}\n"
            "  - {name: EventSystem, components: [{type: EventSystem}]}\n"
            "  - name: Canvas\n"
            "    components: [{type: Canvas}, {type: CanvasScaler}, {type: GraphicRaycaster}, "
            "{type: MenuManager}]\n"
            "    children:\n"
            "      - name: TransitionScreenHolder\n        children:\n"
            "          - {name: AnimationHolder, components: [{type: Animator, controller: "
            "Transition}]}\n"
            "      - name: Holder\n        rect: {size: [1920, 1080]}\n        children:\n" +
                objects +
                "      - name: Outer\n        rect: {size: [800, 200], pos: [0, -400]}\n"
                "        components: [{type: ScrollRect, content: Outer/ItemsToFind/View/Content, "
                "vertical: false}]\n"
                "        children:\n"
                "          - name: ItemsToFind\n            rect: {size: [800, 200]}\n"
                "            components: [{type: ScrollRect, content: "
                "Outer/ItemsToFind/View/Content, "
                "horizontal: false}, {type: BoxCollider2D, size: [800, 200]}]\n"
                "            children:\n"
                "              - name: View\n                rect: {size: [800, 200]}\n"
                "                children: [{name: Content, rect: {size: [0, 400]}}]\n"
                "      - name: Arrows\n        components: [{type: Animator, controller: Arrows}]\n"
                "      - name: HintsParent\n        rect: {}\n        children:\n"
                "          - {name: HintsLeft, rect: {}, components: [{type: Image}]}\n"
                "          - {name: NoHints, active: false, rect: {}}\n"
                "      - {name: HintButton, rect: {size: [200, 200], pos: [800, -400]}, "
                "components: "
                "[{type: Image}, {type: Button}]}\n"
                "      - {name: TimeText, rect: {}, components: [{type: Text}]}\n"
                "      - {name: MissX, active: false, rect: {}}\n"
                "      - {name: PopUp, active: false, rect: {}, components: [{type: Menu}]}\n"
                "      - name: Manager\n        components:\n"
                "          - {type: HiddenLevelManager, arrows: Arrows, hints: " +
                std::to_string(setup.hints) +
                ", hintsLeft: HintsParent/HintsLeft, "
                "hintsLeftSprites: [" +
                hintPictures + "], timeDisplay: TimeText, timeAttackTimeLimit: " +
                std::to_string(setup.timeLimit) +
                ", itemsToFind: " + std::to_string(setup.itemsToFind) +
                ", itemsToFindHolder: Outer/ItemsToFind/View/Content, itemsToFindTemplate: Entry, "
                "recipeItemParticle: Mark, hiddenObjectsHolder: Holder, levels: [Level" +
                n +
                "], "
                "missX: MissX, popUpContinue: PopUp, hintButton: HintButton}\n");
        manager = GameObject::FindInScenes("Canvas/Manager")->GetComponent<HiddenLevelManager>();
        // Runs one frame before a test looks at the result. The clock does not count yet, as the
        // game waits for Play.
        engine.Step();
    }

    void Play() {
        manager->Resume();
        engine.Step();
    }

    // The lookup has to reach inactive objects too: tests ask for MissX and PopUp while they are
    // still hidden and use the result without a null check.
    GameObject* Find(const std::string& path) { return GameObject::FindInScenes(path, true); }
    // A list entry is found by its object's number, which is its name under Content; its place in
    // the list does not matter.
    GameObject* Entry(int object) {
        return Find("Canvas/Outer/ItemsToFind/View/Content/" + std::to_string(object));
    }

    void Tap(int object) { engine.Tap(*Find("Canvas/Holder/O" + std::to_string(object))); }
    // With an orthographic size of 5 the view is 10 units high, so y = -2 lies a fifth of the
    // height below the centre. On a canvas 1080 high that is 216 down, under the row of objects at
    // 100 and above the list, whose top edge is at -300.
    void TapNothing() { engine.Tap(Camera::main()->WorldToScreenPoint({0, -2, 0}).xy()); }

    bool Playing(int object, const char* state) {
        return Find("Canvas/Holder/O" + std::to_string(object) + "/Holder")
            ->GetComponent<Animator>()
            ->GetCurrentAnimatorStateInfo()
            .IsName(state);
    }
    // Make puts its tasks in the recipe's first group, so index 0 is this game's. A recipe must
    // have been chosen, since the pointer is not checked.
    MiniGameTasks& Group() { return *GlobalVariables::selectedPotionRecipe->ingredients[0]; }
    // Listed objects that are not yet found, recipe objects first.
    std::vector<int> ToFind() const { return manager->chosenItems; }

    // Each Make replaces this pointer with the manager of the newly loaded scene, so a test must
    // not keep an older copy for use after another Make.
    HiddenLevelManager* manager = nullptr;
    int made = 0;
};

// One case: the recipe's objects, the asked list length and the length expected. The two lengths
// differ when the recipe alone is longer than the list asked for.
struct Listing {
    const char* what;
    std::vector<int> recipe;
    int itemsToFind;
    int listed;
};

TEST_F(HiddenGame, TheRecipeObjectsAreListedFirstAndMarkedAndTheRestDrawnOnce) {
    // The last case asks for 2 but names 3 recipe objects and expects 3: recipe objects are not
    // cut to fit, as their tasks could not be completed otherwise.
    const Listing listings[] = {
        {"no recipe", {}, 3, 3},
        {"two recipe objects and one more", {1, 4}, 3, 3},
        {"more recipe objects than the list holds", {0, 2, 5}, 2, 3},
    };
    for (const Listing& listing : listings) {
        SCOPED_TRACE(listing.what);
        GameStatics fresh;
        Make({.itemsToFind = listing.itemsToFind, .recipe = listing.recipe});
        std::vector<int> chosen = ToFind();
        ASSERT_EQ(chosen.size(), static_cast<std::size_t>(listing.listed));
        // Compares just the leading part of the list, in recipe order; the objects after it are
        // drawn at random and cannot be predicted.
        EXPECT_TRUE(std::equal(listing.recipe.begin(), listing.recipe.end(), chosen.begin()));
        EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), chosen.size());
        for (int object : chosen) {
            // The pool holds the objects that were not listed. A listed number still in it could
            // be drawn a second time.
            EXPECT_EQ(std::ranges::count(manager->indexPool, object), 0);
            GameObject* entry = Entry(object);
            ASSERT_NE(entry, nullptr) << object;
            bool marked = std::ranges::count(listing.recipe, object) > 0;
            EXPECT_EQ(entry->Find("ItemMarkHolder")->childCount(), marked ? 1 : 0) << object;
            // Child 1 is the template's Check, which stays off until the object is found.
            EXPECT_FALSE(entry->GetChild(1)->activeSelf());
        }
    }
}

TEST_F(HiddenGame, TheLayoutPlacesEveryObject) {
    Make({});
    GameObject* third = Find("Canvas/Holder/O2");
    EXPECT_FLOAT_EQ(third->localPosition.x, -250);
    GameObject* picture = third->Find("Holder/ItemImage");
    EXPECT_FLOAT_EQ(picture->localScale.x, 1.2f);
    EXPECT_EQ(picture->GetComponent<Canvas>()->sortingOrder, 3);
}

TEST_F(HiddenGame, ATapOnAListedObjectFindsItAndCompletesItsTask) {
    Make({});
    Play();
    // Object 4 is the second recipe entry, so task 1 must complete while task 0, for object 1,
    // stays open.
    Tap(4);
    EXPECT_EQ(std::ranges::count(ToFind(), 4), 0);
    EXPECT_TRUE(Entry(4)->GetChild(1)->activeSelf());
    EXPECT_TRUE(Playing(4, "Hit"));
    EXPECT_TRUE(Group().miniGameTasks[1].completed);
    EXPECT_FALSE(Group().miniGameTasks[0].completed);
    EXPECT_FALSE(Find("Canvas/MissX")->activeSelf());
    // taps records misses, so a hit must leave it empty or good play would lead to the popup.
    EXPECT_TRUE(manager->taps.empty());
}

TEST_F(HiddenGame, ATapOnNothingAFoundObjectOrAnUnlistedOneIsAMissButTheListAndButtonsAreNot) {
    // The two recipe objects fill a list of 2, so nothing is drawn and the pool keeps 0, 2, 3 and
    // 5, which gives the test an object that is surely unlisted.
    Make({.objects = 6, .itemsToFind = 2});
    Play();
    int unlisted = manager->indexPool.front();
    // The first tap finds object 4 and takes it off the list; the second hits the same object, no
    // longer listed, and is the one miss counted.
    Tap(4);
    Tap(4);
    EXPECT_EQ(manager->taps.size(), 1u);
    EXPECT_TRUE(Find("Canvas/MissX")->activeSelf());
    Tap(unlisted);
    TapNothing();
    EXPECT_EQ(manager->taps.size(), 3u);
    // The list has a collider of its own over the picture area's lower part; a tap there belongs
    // to scrolling and must leave the count at 3.
    engine.Tap(*Find("Canvas/Outer/ItemsToFind"));
    EXPECT_EQ(manager->taps.size(), 3u);
    EXPECT_TRUE(Find("Canvas/Arrows")
                    ->GetComponent<Animator>()
                    ->GetCurrentAnimatorStateInfo()
                    .IsName("BothBlinking"));
    engine.Tap(*Find("Canvas/HintButton"));
    EXPECT_EQ(manager->taps.size(), 3u) << "the game's own buttons are not the picture";
}

TEST_F(HiddenGame, TheFifthMissWithinThreeSecondsPausesAndShowsTheContinuePopup) {
    Make({});
    Play();
    // Four misses stay one short of the limit, so neither the popup nor the pause may appear yet.
    for (int miss = 0; miss < 4; ++miss)
        TapNothing();
    EXPECT_FALSE(Find("Canvas/PopUp")->activeSelf());
    EXPECT_FALSE(GlobalVariables::paused);
    TapNothing();
    EXPECT_TRUE(Find("Canvas/PopUp")->activeSelf());
    EXPECT_TRUE(GlobalVariables::paused);
    // The misses are cleared along with the popup, so counting starts from zero when the player
    // goes on.
    EXPECT_TRUE(manager->taps.empty());
}

TEST_F(HiddenGame, MissesOlderThanThreeSecondsAreForgotten) {
    Make({});
    Play();
    for (int miss = 0; miss < 4; ++miss)
        TapNothing();
    // Steps are frames at 60 a second, so this waits three full seconds and lets the first four
    // misses expire.
    engine.Step(3 * 60);
    // Were the old misses kept, this one would be the fifth and open the popup; instead it is the
    // single one left.
    TapNothing();
    EXPECT_FALSE(Find("Canvas/PopUp")->activeSelf());
    EXPECT_EQ(manager->taps.size(), 1u);
}

TEST_F(HiddenGame, HintsAreCountedAndSavedAndTheHintedObjectClearsTheHint) {
    Make({.hints = 2});
    Play();
    // The hint goes to the first object still to find. That is recipe object 1, because recipe
    // objects lead the list, so the test can name it despite the random third object.
    manager->Hint();
    EXPECT_TRUE(Playing(1, "Hint"));
    EXPECT_EQ(manager->hints, 1);
    manager->Hint();
    EXPECT_EQ(manager->hints, 1) << "a hint is already showing";
    EXPECT_EQ(GamePrefs::Hints(), 1);
    // Finding the hinted object clears hintShown; without that the next call would be refused as
    // the one before was. The list now starts with 4, which gets the second hint.
    Tap(1);
    EXPECT_FALSE(manager->hintShown);
    manager->Hint();
    EXPECT_TRUE(Playing(4, "Hint"));
    EXPECT_EQ(manager->hints, 0);
    EXPECT_EQ(GamePrefs::Hints(), 0);
    EXPECT_TRUE(Find("Canvas/HintsParent/NoHints")->activeSelf());
    Tap(4);
    // The drawn object is still to be found, so the game is running and it is the empty count that
    // stops this hint. The count must stay at 0 and not fall below it.
    manager->Hint();
    EXPECT_EQ(manager->hints, 0);
    EXPECT_FALSE(manager->hintShown);
    EXPECT_TRUE(engine.Logged("No ads manager"));
}

TEST_F(HiddenGame, TheSavedHintsCountWinsOverTheScenes) {
    // The preference has to be set before Make, because the manager takes its count while the
    // scene starts.
    engine->prefs.SetInt("Hints", 1);
    Make({.hints = 2});
    EXPECT_EQ(manager->hints, 1);
}

TEST_F(HiddenGame, TimeUpKeepsTheFoundTasksAndMarksTheGroupPlayed) {
    Make({.timeLimit = 3});
    Play();
    // Object 1 is task 0. It is the one task that may be complete after time runs out, which shows
    // that progress is kept on a loss.
    Tap(1);
    // The limit of 3 seconds plus ten spare frames, so the last tick has surely come.
    engine.Step(3 * 60 + 10);
    EXPECT_TRUE(engine.Logged("Time is up! Game Over!!!"));
    EXPECT_EQ(Find("Canvas/TimeText")->GetComponent<Text>()->text, "0");
    EXPECT_TRUE(GlobalVariables::paused);
    EXPECT_TRUE(Group().miniGamePlayed);
    EXPECT_TRUE(Group().miniGameTasks[0].completed);
    EXPECT_FALSE(Group().miniGameTasks[1].completed);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 0);
    // Played and won are separate: a loss sets the first and leaves the second false.
    EXPECT_FALSE(Group().miniGameWon);
    EXPECT_TRUE(GlobalVariables::gameFinished);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking")
        << "a scene without an ending goes back at once";
}

TEST_F(HiddenGame, ThePausedTimerDoesNotCount) {
    Make({.timeLimit = 3});
    engine.Step(10 * 60);
    EXPECT_EQ(manager->currentTime, 0);
    EXPECT_FALSE(engine.Logged("Time is up!"));
    // The step waited out before the pause counts as soon as play begins.
    Play();
    // Half a second is enough for the first count, since its wait already ran out during the
    // pause. The text shows the time left: 3 - 1 = 2.
    engine.Step(30);
    EXPECT_EQ(manager->currentTime, 1);
    EXPECT_EQ(Find("Canvas/TimeText")->GetComponent<Text>()->text, "2");
}

TEST_F(HiddenGame, FindingEveryObjectWinsAndGoesBackToTheCauldron) {
    Make({});
    Play();
    // ToFind returns a copy, so the loop still visits each object although the taps remove them
    // from the manager's own list.
    for (int object : ToFind())
        Tap(object);
    EXPECT_TRUE(engine.Logged("Game Over!!! Win!!!"));
    EXPECT_FALSE(Find("Canvas/HintButton")->GetComponent<Button>()->interactable);
    EXPECT_TRUE(Group().AllTasksCompleted());
    EXPECT_TRUE(Group().miniGamePlayed);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 0);
    // Ten seconds is the whole default limit, so a clock still running would log its end within
    // this wait.
    engine.Step(10 * 60);
    EXPECT_FALSE(engine.Logged("Time is up!")) << "the timer stops at the win";
    EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
}

// A faulty setup with a part of the message it must log. The short time limits let each game end
// by the clock without a tap.
struct BadContent {
    const char* what;
    Picture setup;
    const char* logged;
};

TEST_F(HiddenGame, BadContentIsLoggedAndTheGameStillEnds) {
    // In the first case 4 entries meet 6 objects. In the second, recipe objects 1 and 4 are listed
    // first, which leaves 6 - 2 = 4 objects for the 7 places still open.
    const BadContent cases[] = {
        {"a layout shorter than the picture",
         {.layoutEntries = 4, .timeLimit = 2},
         "places 4 of 6 hidden objects"},
        {"more to find than there are objects",
         {.itemsToFind = 9, .timeLimit = 2},
         "but only 4 are left"},
    };
    for (const BadContent& bad : cases) {
        SCOPED_TRACE(bad.what);
        GameStatics fresh;
        Make(bad.setup);
        EXPECT_TRUE(engine.Logged(bad.logged));
        Play();
        engine.Step(5 * 60);
        EXPECT_TRUE(engine.Logged("Time is up! Game Over!!!"));
        EXPECT_EQ(GlobalVariables::sceneToLoad, "06_PotionMaking");
        // Both cases expect the same time-up line, so without this the second could pass on the
        // first one's log.
        engine.lines.clear();
    }
}

} // namespace
