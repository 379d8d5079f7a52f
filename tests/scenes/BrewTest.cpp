/*
 * Brews at the cauldron through pointer input on a stepped engine, then checks what the brew
 * leaves on screen and in the preferences. WinEveryGame prepares the start: it picks the recipe in
 * the book, marks the mini-game tasks complete in GlobalVariables and loads the cauldron again, so
 * no mini-game is really played. The tests then drag ingredients in one after another, waiting
 * between drops, and look at the popup, the creature and the tutorial hands. The final test
 * instead runs the built program with a script and judges it by its exit status.
 */
#include "support/GameTest.h"
#include "support/RunProgram.h"

#include "brewing/PotionRecipe.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"

#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace platform;

namespace {

// The game's own book and cauldron, played through the pointer.
class Brew : public GameTest {
protected:
    Brew() : GameTest(MOONBREW_CONTENT_DIR) {}

    // The true argument lets the search return inactive objects as well, which the checks that a
    // popup or menu is not active depend on.
    GameObject& At(const std::string& path) {
        GameObject* found = GameObject::FindInScenes(path, true);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Vec2 OnScreen(const std::string& path) { return engine.OnScreen(At(path)); }
    // Sixty steps make a second, and the cast drops any fraction of a step: 4.5 becomes 270 steps.
    void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60)); }
    void Tap(const std::string& path) { engine.Tap(At(path)); }
    // Presses on the object and moves, a step a frame, onto the other before letting go.
    void Drag(const std::string& from, const std::string& to) {
        // Both ends are read before the press, so the path stays fixed even when the dragged
        // object follows the pointer.
        Vec2 start = OnScreen(from);
        Vec2 end = OnScreen(to);
        engine->input().PointerDown(start);
        engine.Step();
        // Dividing by 20.0f keeps the fraction: i = 1 is 5% of the way and i = 20 lands exactly on
        // the end.
        for (int i = 1; i <= 20; ++i) {
            engine->input().PointerMove(start + (end - start) * (i / 20.0f));
            engine.Step();
        }
        engine->input().PointerUp(end);
        engine.Step();
    }
    // Gives up after 300 frames, five seconds. The assertion ends this helper alone, so a test
    // that calls it goes on to its next line after a failure.
    void Reach(const std::string& scene) {
        for (int frames = 0; SceneManager::ActiveSceneName() != scene && frames < 300; ++frames)
            engine.Step();
        ASSERT_EQ(SceneManager::ActiveSceneName(), scene);
    }

    // The book's first recipe chosen by a tap, then every mini-game won whole, the memory game
    // last; back at the cauldron, which offers `offered` ingredients.
    void WinEveryGame(int& offered) {
        // Fatal assertions need a function that returns void, so the count comes back through the
        // parameter, and callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop when the setup
        // fails.
        ASSERT_TRUE(engine->scenes.LoadNow("05_SpellSelection"));
        Seconds(1.5);
        Tap("Canvas/ButtonChoose");
        Reach("06_PotionMaking");
        PotionRecipe* recipe = GlobalVariables::selectedPotionRecipe.Get();
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->creatureName, "Moon Bunny");
        // The count starts at one and the loop skips the tasks of group 1, so that group stands
        // for a single ingredient however many tasks it has. With two tasks in each of the other
        // three groups the result would be 1 + 6 = 7.
        offered = 1;
        for (int group = 0; group < 4; ++group) {
            for (const MiniGameTask& task : recipe->ingredients[group]->miniGameTasks) {
                GlobalVariables::CompleteTask(group, task.taskItem.Get());
                if (group != 1) ++offered;
            }
            recipe->ingredients[group]->miniGamePlayed = true;
        }
        // Set before the load, so the cauldron starts with the last group, index 3, as the one
        // just played.
        GlobalVariables::lastMiniGamePlayed = 3;
        ASSERT_TRUE(engine->scenes.LoadNow("06_PotionMaking"));
        Seconds(2);
    }

    // The cauldron shows the brewed bunny, kept in the collection, under the popup that
    // congratulates.
    void ExpectTheBunnyBrewed() {
        EXPECT_NE(At("Canvas/Gameplay/Creatures").Find("CreatureBunny"), nullptr);
        // An exact match: the stored collection must hold this one creature and nothing else, so a
        // second entry or a duplicate would fail here.
        EXPECT_EQ(GamePrefs::Collection(), "CreatureBunny");
        GameObject& popUp = At("Canvas/PopUps/PopUpGameFinished");
        EXPECT_TRUE(popUp.activeInHierarchy());
        EXPECT_EQ(
            popUp.Find("AnimationHolder/Body/HeaderHolder/TextHeader")->GetComponent<Text>()->text,
            "Congratulations!");
    }
};

TEST_F(Brew, ABookRecipeWonWholeBrewsItsCreatureAndTryAgainOpensTheBook) {
    int offered = 0;
    ASSERT_NO_FATAL_FAILURE(WinEveryGame(offered));
    GameObject& holder = At("Canvas/Menus/CollectedItems");
    ASSERT_TRUE(holder.activeInHierarchy());
    ASSERT_EQ(holder.childCount(), offered);

    // The first child is dragged every time, because a dropped ingredient leaves the holder and
    // the next one takes index 0. The count checks inside the loop catch an ingredient that
    // vanishes early.
    for (int item = 0; item < offered; ++item) {
        ASSERT_GT(holder.childCount(), 0) << "item " << item;
        ASSERT_TRUE(holder.GetChild(0)->activeSelf()) << "item " << item;
        Drag(holder.GetChild(0)->path(), "Canvas/Gameplay/ItemDragTarget");
        Seconds(4.5);
    }
    EXPECT_EQ(holder.childCount(), 0);
    Seconds(7.5);
    ExpectTheBunnyBrewed();

    Tap("Canvas/PopUps/PopUpGameFinished/AnimationHolder/Body/ButtonsHolder/ButtonTryAgain");
    Reach("05_SpellSelection");
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe.Get(), nullptr);
    // Any logged line that does not start with "info" fails the test and is printed as its own
    // failure.
    for (auto& line : engine.lines)
        if (!line.starts_with("info")) ADD_FAILURE() << line;
}

TEST_F(Brew, TheFirstBrewTeachesTheDragAStuckChildIsShownItAgainAndNoHandComesAfterTheBrew) {
    int offered = 0;
    ASSERT_NO_FATAL_FAILURE(WinEveryGame(offered));
    // Reads the name of the animator state the tutorial's hand is in; "None" is what the tests
    // expect while no hand is shown.
    auto state = [&](const std::string& tutorial) {
        return At(tutorial + "/AnimationHolder")
            .GetComponent<Animator>()
            ->GetCurrentAnimatorStateInfo()
            .name;
    };
    const std::string firstBrew = "Canvas/Menus/FirstBrew/Tutorial";
    const std::string idle = "Canvas/IdleHint";
    Seconds(1.5);
    EXPECT_EQ(state(firstBrew), "Drag") << "the ingredients are offered: the hand drags one";
    GameObject& holder = At("Canvas/Menus/CollectedItems");
    Drag(holder.GetChild(0)->path(), "Canvas/Gameplay/ItemDragTarget");
    Seconds(0.5);
    EXPECT_FALSE(At(firstBrew).activeInHierarchy()) << "taught once an ingredient is in";
    // With the half second above, this is about 11.5 s after the drop and the hand must still be
    // away; at 13 s it must be there. An 8 s idle limit therefore has to start counting 3.5 to 5 s
    // after the drop.
    Seconds(4 + 7);
    EXPECT_EQ(state(idle), "None");
    Seconds(1.5);
    EXPECT_EQ(state(idle), "Drag") << "stuck for 8 s: the hand drags the next one";
    while (holder.childCount() > 0) {
        Drag(holder.GetChild(0)->path(), "Canvas/Gameplay/ItemDragTarget");
        Seconds(4.5);
    }
    // Looks once a second instead of once at the end, so a hand that comes and goes again during
    // the half minute is caught too.
    for (int second = 0; second < 30; ++second) {
        Seconds(1);
        ASSERT_EQ(state(idle), "None") << "second " << second << " after the last ingredient";
    }
    ExpectTheBunnyBrewed();
    EXPECT_TRUE(GamePrefs::FirstPlayHintShown("Brew"));
}

TEST_F(Brew, BackFromTheCollectionTheCauldronShowsTheBrewedCreatureAgain) {
    int offered = 0;
    ASSERT_NO_FATAL_FAILURE(WinEveryGame(offered));
    GameObject& holder = At("Canvas/Menus/CollectedItems");
    ASSERT_EQ(holder.childCount(), offered);
    while (holder.childCount() > 0) {
        Drag(holder.GetChild(0)->path(), "Canvas/Gameplay/ItemDragTarget");
        Seconds(4.5);
    }
    Seconds(7.5);
    ASSERT_TRUE(At("Canvas/PopUps/PopUpGameFinished").activeInHierarchy());

    Tap("Canvas/PopUps/PopUpGameFinished/AnimationHolder/Body/ButtonsHolder/ButtonCollection");
    Reach("11_Collection");
    Seconds(2);
    Tap("Canvas/UIButtonsHolder/ButtonBack");
    Reach("06_PotionMaking");
    Seconds(2);
    ExpectTheBunnyBrewed();
    // Looked up by path again instead of through holder, because the scene has been left and
    // loaded anew since that reference was taken.
    EXPECT_FALSE(At("Canvas/Menus/CollectedItems").activeInHierarchy());

    // Trying again from there brews afresh: the book's recipe, the game buttons, no result.
    Tap("Canvas/PopUps/PopUpGameFinished/AnimationHolder/Body/ButtonsHolder/ButtonTryAgain");
    Reach("05_SpellSelection");
    Seconds(1.5);
    Tap("Canvas/ButtonChoose");
    Reach("06_PotionMaking");
    Seconds(2);
    EXPECT_TRUE(At("Canvas/Menus/MiniGamesButtons").activeInHierarchy());
    EXPECT_FALSE(At("Canvas/PopUps/PopUpGameFinished").activeInHierarchy());
    EXPECT_EQ(At("Canvas/Gameplay/Creatures").Find("CreatureBunny"), nullptr);
    for (auto& line : engine.lines)
        if (!line.starts_with("info")) ADD_FAILURE() << line;
}

TEST(BrewByTaps, TheHomeScreenLeadsToTheBookAndTheCauldron) {
    namespace fs = std::filesystem;
    // The random number in the name gives this run a store of its own, so it neither reads nor
    // disturbs preferences kept elsewhere.
    fs::path prefs = fs::temp_directory_path() /
                     ("moonbrew-brew-" + std::to_string(std::random_device{}()) + ".sqlite3");
    ProgramRun run = RunProgram(MOONBREW_BINARY,
                                {"--headless", "--log-level", "error", "--prefs", prefs.string(),
                                 "--script", MOONBREW_TEST_DIR "/scenes/HomeToCauldron.txt"});
    // Removed before the status is checked, so a failed run leaves no store behind either.
    fs::remove(prefs);
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
