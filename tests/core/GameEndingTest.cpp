/*
 * Runs the ending of a mini game from the real content folder and checks what it shows, what it
 * records and when it lets the game go on. The fixture chooses a recipe, completes one task of one
 * group and loads a canvas holding the ending's template. Each test then starts an ending with a
 * callback that counts in wentOn, and steps time or taps until the count changes. The last test
 * uses a scene without the template.
 */
#include "support/GameTest.h"

#include "brewing/MiniGameTasks.h"
#include "brewing/PotionRecipe.h"
#include "core/GameEnding.h"
#include "core/GlobalVariables.h"

#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int memoryGroup = 3;

// The game's own ending on a bare canvas, with the owl's recipe and the first of its memory
// ingredients won.
class Ending : public GameTest {
protected:
    Ending() : GameTest(MOONBREW_CONTENT_DIR) {
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureOwl"));
        // One completed task is what puts "Won" on the stage; the loss also shows "Missed" for
        // what was not completed.
        Group().miniGameTasks[0].completed = true;
        engine.LoadScene("Ending", R"(version: 1
objects:
  - name: Main Camera
    transform: {position: [0, 0, -10]}
    components: [{type: Camera, orthographicSize: 5}]
  - name: EventSystem
    components: [{type: EventSystem}]
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}, {type: GraphicRaycaster}]
    children:
      - template: Templates/UI/GameEnding
)");
        // One frame lets the new scene start before a test begins an ending.
        engine.Step();
    }

    MiniGameTasks& Group() {
        return *GlobalVariables::selectedPotionRecipe->ingredients[memoryGroup];
    }
    GameObject& At(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    std::vector<std::string> Items() {
        std::vector<std::string> names;
        for (auto& item : At("Canvas/GameEnding/Stage/Items").children())
            if (!item->isDestroyPending()) names.push_back(item->name());
        return names;
    }
    void Seconds(double seconds) { engine.Step(static_cast<int>(seconds * 60)); }
    void TapTheMiddle() {
        // The layout is brought up to date first, so that the tap meets the ending's elements at
        // their present places.
        engine->layout().LayOutScenes();
        engine.Tap(CameraView::Main().WorldToScreen({0, 0, 0}).xy());
    }

    // A count instead of a flag, so that a callback run twice is noticed.
    int wentOn = 0;
};

TEST_F(Ending, AWinIsCelebratedAndALossShownThenTheGameGoesOnOnce) {
    struct Case {
        bool won;
        std::vector<std::string> items;
        bool confettiAndShelf;
    };
    for (const Case& c : {Case{true, {"Won"}, true}, Case{false, {"Won", "Missed"}, false}}) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        // The scene is kept between the rounds, so only the counter starts anew.
        wentOn = 0;
        GameEnding::EndMiniGame(memoryGroup, c.won, [this] { ++wentOn; });
        EXPECT_TRUE(GlobalVariables::gameFinished);
        EXPECT_EQ(GlobalVariables::lastMiniGamePlayed, memoryGroup);
        EXPECT_TRUE(Group().miniGamePlayed);
        EXPECT_EQ(Group().miniGameWon, c.won);
        EXPECT_EQ(GlobalVariables::celebrating, c.won) << "nothing may cover a celebration";
        engine.Step();
        EXPECT_TRUE(Shown("Canvas/GameEnding/Stage/Skip"));
        EXPECT_EQ(Shown("Canvas/GameEnding/Stage/Confetti"), c.confettiAndShelf);
        EXPECT_EQ(Shown("Canvas/GameEnding/Stage/Shelf"), c.confettiAndShelf);
        EXPECT_EQ(Items(), c.items);
        if (!c.won) {
            EXPECT_EQ(At("Canvas/GameEnding/Stage/Items/Missed").GetComponent<Image>()->color,
                      (Color{0.5f, 0.5f, 0.5f, 0.5f}))
                << "what was not won is greyed";
        }
        // Brackets the length of the moment: nothing yet after 2.3 seconds, gone on by 2.6.
        Seconds(2.3);
        EXPECT_EQ(wentOn, 0) << "the moment lasts";
        Seconds(0.3);
        EXPECT_EQ(wentOn, 1);
        EXPECT_FALSE(GlobalVariables::celebrating);
        EXPECT_FALSE(Shown("Canvas/GameEnding/Stage/Skip")) << "touches reach the scene again";
        EXPECT_EQ(Shown("Canvas/GameEnding/Stage/Items/Won"), !c.won)
            << "won ingredients have flown to the shelf";
        Seconds(3);
        EXPECT_EQ(wentOn, 1);
    }
}

TEST_F(Ending, ATapSkipsTheMoment) {
    GameEnding::Win({}, [this] { ++wentOn; });
    Seconds(0.5);
    EXPECT_EQ(wentOn, 0);
    // Half a second in, far short of the usual length, the callback runs within the tap itself.
    // The three seconds below pass the normal end and show that it does not fire again.
    TapTheMiddle();
    EXPECT_EQ(wentOn, 1);
    EXPECT_FALSE(GlobalVariables::celebrating);
    Seconds(3);
    EXPECT_EQ(wentOn, 1) << "the way on runs once";
}

TEST(GameEndingWithout, ASceneWithoutAnEndingGoesOnAtOnce) {
    // Sets up statics, engine and types by hand because no fixture is used here.
    GameStatics statics;
    TestEngine engine;
    RegisterGameTypes(engine->types);
    engine.LoadScene("Bare", "version: 1\nobjects:\n  - name: Canvas\n");
    int wentOn = 0;
    GameEnding::Lose({}, {}, [&] { ++wentOn; });
    // No frame has been stepped, so the callback ran inside Lose.
    EXPECT_EQ(wentOn, 1);
    EXPECT_TRUE(engine.Logged("No game ending at Canvas/GameEnding"));
}

} // namespace
