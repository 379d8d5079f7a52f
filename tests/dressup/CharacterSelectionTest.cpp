/*
 * Plays the character selection scene through simulated pointer input and checks what becomes of
 * the carousel, the chosen character and the recorded choice. The fixture loads the scene and
 * waits out the transition, so a test begins with a carousel that can be touched. Drags move the
 * carousel and a tap on the stage chooses; results are read from scene objects, GlobalVariables
 * and the engine's log lines. Time passes as the tests step the engine, so the step counts belong
 * to what is checked.
 */
#include "support/GameTest.h"

#include "core/GlobalVariables.h"
#include "dressup/ScrollRectSnapController.h"

#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace platform;

namespace {

class CharacterChoice : public GameTest {
protected:
    CharacterChoice() : GameTest(MOONBREW_CONTENT_DIR) {
        // EXPECT rather than ASSERT, because gtest's fatal macros return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(engine->scenes.LoadNow("03_CharacterSelection"));
        // Until the transition screen has uncovered the scene.
        engine.Step(90);
    }
    // The true makes the search find inactive objects too, which the check on the hidden
    // ScrollView depends on.
    GameObject& Object(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    ScrollRectSnapController& Carousel() {
        return *Object("Canvas/CharacterSelection/ScrollView/Content")
                    .GetComponent<ScrollRectSnapController>();
    }
    // Pulled slowly by the distance, held still and let go, so that it does not glide on.
    void Drag(Vec2 from, float distance) {
        engine->input().PointerDown(from);
        engine.Step();
        float moved = 0;
        // Runs toward negative distances, 20 units a frame, with the last step cut to fit: -1160
        // takes 58 moves and ends exactly there. A distance of zero or more makes no moves here.
        while (moved > distance) {
            moved = std::max(moved - 20, distance);
            engine->input().PointerMove({from.x + moved, from.y});
            engine.Step();
        }
        engine.Step(10);
        engine->input().PointerUp({from.x + distance, from.y});
        engine.Step(60);
    }
    bool Logged(const std::string& text) {
        return std::any_of(engine.lines.begin(), engine.lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }

    static constexpr Vec2 stage{960, 450};
};

TEST_F(CharacterChoice, IdlesStartOutOfStep) {
    std::set<float> phases;
    for (int i = 0; i < 4; ++i) {
        auto& idle =
            *Object("Canvas/CharacterSelection/ScrollView/Content/Cell" + std::to_string(i) +
                    "/Character_" + std::to_string(i) + "/AnimationHolder")
                 .GetComponent<Animator>();
        EXPECT_TRUE(idle.GetCurrentAnimatorStateInfo(0).IsName("CharacterSelectionIdle"));
        phases.insert(idle.GetCurrentAnimatorStateInfo(0).normalizedTime);
    }
    // The set keeps equal phases once, so two entries mean that at least two of the four idles
    // differ; they need not all differ.
    EXPECT_GT(phases.size(), 1u);
}

TEST_F(CharacterChoice, DraggingToTheThirdAndTappingChoosesHerAloneThenDressUpFollows) {
    EXPECT_EQ(Carousel().currentCharacter, 0);
    Drag({1150, stage.y}, -1160);
    ASSERT_EQ(Carousel().currentCharacter, 2);
    ASSERT_FALSE(Carousel().lerping);

    engine.Tap(stage);
    EXPECT_EQ(GlobalVariables::selectedCharacter, "Character_2");
    EXPECT_TRUE(Logged("SelectCharacter: Character_2"));
    EXPECT_FALSE(Object("Canvas/CharacterSelection/ScrollView").activeSelf());
    GameObject& chosen = Object("Canvas/CharacterSelection/SelectedCharacterHolder/Character_2");
    EXPECT_EQ(chosen.localPosition.x, 0); // y is the hop of her animation
    EXPECT_TRUE(
        chosen.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("SelectCharacter"));

    // While she is shown alone, taps, the arrows and the back key change nothing, and the
    // arrows look so.
    engine.Tap(stage);
    engine.Tap({960 + 700, stage.y});
    for (const char* arrow : {"ButtonBackward", "ButtonForward"}) {
        GameObject& button = Object(std::string("Canvas/CharacterSelection/") + arrow);
        EXPECT_FALSE(button.GetComponent<Button>()->interactable) << arrow;
        EXPECT_LT(button.GetComponent<Image>()->color.a, 1) << arrow;
    }
    engine->input().PressBack();
    engine.Step();
    EXPECT_FALSE(Object("Canvas/PopUps/PopUpDialog").activeSelf());
    EXPECT_EQ(GlobalVariables::selectedCharacter, "Character_2");
    EXPECT_FALSE(Logged("not started"));
    // Nothing is requested yet at this point; the request has to come during the 40 frames that
    // follow.
    EXPECT_EQ(GlobalVariables::sceneToLoad, "");
    engine.Step(40);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "04_DressUp") << "on its way within a second";
}

// A slow drag let go, then a tap during the slide that follows: the list still ends on an item.
TEST_F(CharacterChoice, ATapDuringTheSlideAfterADragStillEndsOnAnItem) {
    engine->input().PointerDown({1100, 450});
    engine.Step();
    for (int frame = 1; frame <= 300; ++frame) {
        // The pointer covers 540 units in 300 frames, 1.8 a frame, from x 1100 to 560; at frame
        // 150 it is at 830.
        engine->input().PointerMove({1100 - 540.0f * frame / 300, 450});
        engine.Step();
    }
    engine->input().PointerUp({560, 450});
    engine.Step(3);
    engine.Tap({1500, 950});
    engine.Step(360);
    ScrollRectSnapController& carousel = Carousel();
    EXPECT_FALSE(carousel.lerping);
    // Comparing with the snap position of currentCharacter catches both a list resting between
    // items and an index that disagrees with where the list rests.
    EXPECT_FLOAT_EQ(carousel.gameObject()->localPosition.x,
                    carousel.snapPositions[carousel.currentCharacter]);
}

} // namespace
