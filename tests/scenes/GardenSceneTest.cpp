/*
 * Plays the gardening scene with pointer input, from raking the leaves to watering the sprout, and
 * checks both the garden's own progress and what it reports back to the recipe. Each spot goes
 * through the same order: rake, dig, tap the hole, pick a seed in the popup, wait for the watering
 * can, then hold it over the sprout. The first test takes three spots through this and returns to
 * the cauldron; the second stops between the steps to ask which object the hint points aim at. The
 * last test leaves the play to a script in the real program.
 */
#include "support/GameTest.h"
#include "support/RunProgram.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "minigames/gardening/GardenPoint.h"

#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// The real "08_Gardening" with the bunny recipe (a daisy and a rose), played as a finger would:
// the tools dragged and rubbed over each spot, the holes and seeds tapped, the cans held over the
// sprouts, then the next button.
class GardenByHand : public GameTest {
protected:
    // The recipe is chosen before the load, so the scene already has it when it starts.
    GardenByHand() : GameTest(MOONBREW_CONTENT_DIR) {
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny"));
        EXPECT_TRUE(engine->scenes.LoadNow("08_Gardening"));
        // The transition screen lifts first.
        engine.Step(60);
    }

    // Static, so that the capture-free lambda in the hints test can call it.
    static GameObject& At(const std::string& path) {
        GameObject* found = GameObject::FindInScenes(path, true);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    Vec2 Screen(const std::string& path) { return engine.OnScreen(At(path)); }
    void Frames(int count) { engine.Step(count); }
    // The finger is passed by reference and ends on the target, so one move can start where the
    // last one stopped. From x = 100 to 300 in 20 frames it goes 110, 120 and so on up to 300.
    void MoveTo(Vec2& finger, Vec2 to, int frames) {
        Vec2 from = finger;
        for (int i = 1; i <= frames; ++i) {
            finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
            engine->input().PointerMove(finger);
            Frames(1);
        }
    }
    // Picks the tool up, brings it over the two points and works between them.
    void Work(const std::string& tool, const std::string& a, const std::string& b, int strokes) {
        // The pointer stays down from the pick-up to the last stroke. One stroke goes to b and
        // back in 30 frames, so four strokes rub for 120 frames.
        Vec2 finger = Screen(tool);
        engine->input().PointerDown(finger);
        Frames(1);
        MoveTo(finger, Screen(a), 20);
        for (int i = 0; i < strokes; ++i) {
            MoveTo(finger, Screen(b), 15);
            MoveTo(finger, Screen(a), 15);
        }
        engine->input().PointerUp(finger);
        Frames(10);
    }
    // Drags the seed list up, as a finger would, until the seed's middle shows inside it: what
    // the list hides takes no touch.
    void Reveal(const std::string& seed) {
        const std::string list =
            "Canvas/PopUps/PopUpSelectItem/AnimationHolder/Body/ListHolder/List";
        // The lower edge of the list in screen pixels, taken from its world corner, so it can be
        // compared with the seed's screen position.
        auto bottom = [&] {
            Vec2 corner = RectLayout::WorldRect(At(list)).min;
            return Camera::main()->WorldToScreenPoint({corner.x, corner.y, 0}).y;
        };
        // The seed must sit at least 40 pixels above the lower edge. Each try drags the list up by
        // 200 and measures again; a seed that already shows needs no drag, and five tries are the
        // limit.
        for (int tries = 0; tries < 5 && Screen(seed).y < bottom() + 40; ++tries) {
            Vec2 finger = Screen(list);
            engine->input().PointerDown(finger);
            Frames(1);
            MoveTo(finger, finger + Vec2{0, 200}, 20);
            // The finger rests before it lifts, and the list then has a second to settle before
            // the seed's position is read again.
            Frames(10);
            engine->input().PointerUp(finger);
            Frames(60);
        }
    }
    void Tap(const std::string& path) { engine.Tap(At(path)); }
};

TEST_F(GardenByHand, EverySpotGrowsItsFlowerAndTheGardenLeadsBackToTheCauldron) {
    const std::string seeds[] = {"Seeds_2", "Seeds_1", "Seeds_4"}; // daisy, rose, poppy
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const std::string spot = "Canvas/Garden/Spot" + std::to_string(n) + "/";
        // The hole is expected to become active once the leaves are rubbed away, and the shovel
        // needs it, so the order of the two tools matters.
        Work("Canvas/Tools/Rake", spot + "LeavesHolder/RubLeft", spot + "LeavesHolder/RubRight", 4);
        ASSERT_TRUE(At(spot + "HoleHolder").activeInHierarchy());
        Work("Canvas/Tools/Shovel", spot + "HoleHolder/DigLeft", spot + "HoleHolder/DigRight", 3);
        Tap(spot + "HoleHolder");
        Frames(40);
        ASSERT_TRUE(At("Canvas/PopUps/PopUpSelectItem").activeInHierarchy());
        const std::string seed =
            "Canvas/PopUps/PopUpSelectItem/AnimationHolder/Body/ListHolder/List/Content/" +
            seeds[n - 1];
        Reveal(seed);
        Tap(seed);
        Frames(40);
        ASSERT_FALSE(At("Canvas/PopUps/PopUpSelectItem").activeInHierarchy());
        // Five seconds pass between choosing the seed and the moment the watering can has to be
        // out.
        Frames(5 * 60);
        ASSERT_TRUE(At(spot + "WateringCanHolder").activeInHierarchy());
        Vec2 finger = Screen(spot + "WateringCanHolder/WateringCan");
        engine->input().PointerDown(finger);
        Frames(1);
        MoveTo(finger, Screen(spot + "FlowerHolder/PourPoint"), 20);
        // The can is held over the sprout for 150 frames, two and a half seconds, with the pointer
        // still down.
        Frames(150);
        engine->input().PointerUp(finger);
        Frames(30);
        EXPECT_FALSE(At(spot + "WateringCanHolder").activeInHierarchy());
    }
    EXPECT_TRUE(engine.Logged("Gardening is done"));
    Frames(4 * 60 + 10);
    Tap("Canvas/ButtonNext");
    Frames(4 * 60);
    EXPECT_EQ(engine->scenes.ActiveScene().name(), "06_PotionMaking");
    // Gardening is group 1 of the recipe. Its first two tasks are covered by the daisy and the
    // rose; the poppy on the third spot is not asked for.
    const MiniGameTasks& group = *GlobalVariables::selectedPotionRecipe->ingredients[1];
    EXPECT_TRUE(group.miniGamePlayed);
    EXPECT_TRUE(group.miniGameTasks[0].completed);
    EXPECT_TRUE(group.miniGameTasks[1].completed);
    EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, 1);
}

TEST_F(GardenByHand, TheHintsPointAtTheNextToolOnTheFirstSpotAndAtASeedTheRecipeStillAsksFor) {
    // A hint point without a target gives "nothing", so a hint that should be silent can be
    // compared like any other.
    auto target = [](const std::string& point) -> std::string {
        GameObject* on = At("HintPoints/" + point).GetComponent<GardenPoint>()->Target();
        return on ? on->path() : "nothing";
    };
    const std::string spot = "Canvas/Garden/Spot1/";
    const std::string seeds =
        "Canvas/PopUps/PopUpSelectItem/AnimationHolder/Body/ListHolder/List/Content/";
    // The hints follow the phase of the spot: the rake has a target while leaves remain, and the
    // shovel gets one only after they are gone.
    EXPECT_EQ(target("Rake"), "Canvas/Tools/Rake");
    EXPECT_EQ(target("Shovel"), "nothing");
    Work("Canvas/Tools/Rake", spot + "LeavesHolder/RubLeft", spot + "LeavesHolder/RubRight", 4);
    EXPECT_EQ(target("Rake"), "nothing");
    EXPECT_EQ(target("Shovel"), "Canvas/Tools/Shovel");
    EXPECT_EQ(target("DigLeft"), spot + "HoleHolder/DigLeft");
    Work("Canvas/Tools/Shovel", spot + "HoleHolder/DigLeft", spot + "HoleHolder/DigRight", 3);
    EXPECT_EQ(target("Hole"), spot + "HoleHolder");
    Tap(spot + "HoleHolder");
    Frames(40);
    // The bunny asks for a rose (Seeds_1) and a daisy (Seeds_2); the rose comes first.
    EXPECT_EQ(target("WantedSeed"), seeds + "Seeds_1");
    Reveal(seeds + "Seeds_1");
    Tap(seeds + "Seeds_1");
    // Forty frames for the popup to close and five seconds for the can to come out, in one wait.
    Frames(5 * 60 + 40);
    EXPECT_EQ(target("Can"), spot + "WateringCanHolder/WateringCan");
    Vec2 finger = Screen(spot + "WateringCanHolder/WateringCan");
    engine->input().PointerDown(finger);
    Frames(1);
    MoveTo(finger, Screen(spot + "FlowerHolder/PourPoint"), 20);
    Frames(150);
    engine->input().PointerUp(finger);
    Frames(30);
    const std::string next = "Canvas/Garden/Spot2/";
    EXPECT_EQ(target("RubLeft"), next + "LeavesHolder/RubLeft") << "on to the next spot";
    Work("Canvas/Tools/Rake", next + "LeavesHolder/RubLeft", next + "LeavesHolder/RubRight", 4);
    Work("Canvas/Tools/Shovel", next + "HoleHolder/DigLeft", next + "HoleHolder/DigRight", 3);
    Tap(next + "HoleHolder");
    Frames(40);
    // The second spot is brought to the seed popup without planting, which is enough to show that
    // a grown flower is no longer suggested.
    EXPECT_EQ(target("WantedSeed"), seeds + "Seeds_2") << "the rose has grown: the daisy now";
}

// The real program, from the spell book to the cauldron by taps and the garden played through.
TEST(GardenPlay, TheWholeGardenInTheRealProgram) {
    ProgramRun run = RunProgram(MOONBREW_BINARY,
                                {"--headless", "--scene", "05_SpellSelection", "--log-level",
                                 "info", "--script", MOONBREW_TEST_DIR "/scenes/GardenPlay.txt"});
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
