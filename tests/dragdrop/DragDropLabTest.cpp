/*
 * Plays the game's drag-and-drop lab with its real content, sending pointer events and then
 * reading the state of the scene's objects. The fixture loads the scene and waits until it accepts
 * touches. A drag is a press followed by one move, and the pointer stays down until a test
 * releases it, so one drag can visit several pads. Each event also takes a frame of 0.02 s, which
 * makes 50 frames one second and lets the tests count their waiting times in frames.
 */
#include "dragdrop/ItemDrag.h"
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"

#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

using platform::GameObject;
using platform::Vec2;

namespace {

// The lab scene from the game's content, played with the pointer in canvas units.
class DragDropLab : public GameTest {
protected:
    DragDropLab() : GameTest(MOONBREW_CONTENT_DIR) {
        EXPECT_TRUE(engine->scenes.LoadNow("DragDropLab"));
        // Until the transition screen has uncovered the lab, it takes every touch.
        Step(35);
    }

    void Step(int frames = 1) { engine.Step(frames, 0.02); }
    // Canvas points are measured from the centre, so adding half of a 1920 x 1080 screen turns
    // {-800, 300} into the pixel {160, 840}. The frame after the event lets the scene react before
    // the next event arrives.
    void Feed(void (platform::InputSystem::*event)(Vec2), Vec2 canvas) {
        (engine->input().*event)(canvas + Vec2{960, 540});
        Step();
    }
    void Drag(Vec2 from, Vec2 to) {
        Feed(&platform::InputSystem::PointerDown, from);
        Feed(&platform::InputSystem::PointerMove, to);
    }
    void MoveTo(Vec2 to) { Feed(&platform::InputSystem::PointerMove, to); }
    void Release(Vec2 at) { Feed(&platform::InputSystem::PointerUp, at); }
    GameObject* Object(const std::string& path) { return GameObject::FindInScenes(path, true); }
    ItemDrag* Flask(const std::string& path) { return Object(path)->GetComponent<ItemDrag>(); }
    bool Playing(const std::string& sound) {
        return Object("SoundManager/" + sound)->GetComponent<platform::AudioSource>()->isPlaying();
    }
    float Alpha(const std::string& path) {
        return Object(path)->GetComponent<platform::Image>()->color.a;
    }
    // Whether every marker of the strip shows its sparkles exactly while between the limits;
    // counts those shown.
    bool MarkersFollowTheLimits(int& shown) {
        // World positions are compared, because the limits and the sparkles have different
        // parents.
        float left = Object("Canvas/Strip/ParticleLeftLimit")->position().x;
        float right = Object("Canvas/Strip/ParticleRightLimit")->position().x;
        shown = 0;
        bool all = true;
        for (auto& entry : Object("Canvas/Strip/Content")->children()) {
            GameObject* sparkles = entry->Find("Marker/Sparkles");
            float x = sparkles->position().x;
            bool inside = left < x && x < right;
            // A mismatch does not end the loop, so the count still covers every marker.
            all = all && sparkles->activeSelf() == inside;
            shown += sparkles->activeSelf() ? 1 : 0;
        }
        return all;
    }
};

TEST_F(DragDropLab, LoadsWithoutAComplaint) {
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(engine.lines.empty()) << engine.lines.front();
}

TEST_F(DragDropLab, ATouchSettlesTheFlaskOnItsPad) {
    Drag({-800, 300}, {-450, 300});
    Step(60);
    Release({-450, 300});
    ItemDrag* flask = Flask("Canvas/TouchTarget/TouchFlask");
    ASSERT_NE(flask, nullptr) << "moved under its pad";
    EXPECT_TRUE(flask->itemFinished);
    // Zero is relative to the pad, which has become the flask's parent.
    EXPECT_EQ(flask->gameObject()->localPosition, (platform::Vec3{0, 0, 0}));
    EXPECT_EQ(flask->progressBar->fillAmount(), 1);
    EXPECT_TRUE(Object("Canvas/TouchTarget/TouchFlask/Check")->activeSelf());
}

TEST_F(DragDropLab, HoldingBrewsOnOnePadAndRubbingFinishesTheOther) {
    Drag({-800, 20}, {-450, 20});
    // 155 frames hold the flask on the pad for 3.1 s.
    Step(155);
    EXPECT_TRUE(Object("Canvas/StayTarget")
                    ->GetComponent<TargetCondition_FinishAfterPeriodOfTime>()
                    ->targetDone);
    EXPECT_GE(Alpha("Canvas/StayTarget/Brew"), 1) << "faded in with the target's timer";
    MoveTo({-150, 20});
    // Each move shifts the pointer by two units and takes one frame, so this rubs for 110 x 0.02 =
    // 2.2 s without leaving the pad.
    for (int i = 0; i < 110; ++i)
        MoveTo({i % 2 == 0 ? -148.0f : -150.0f, 20});
    ItemDrag* flask = Flask("Canvas/WorkFlask");
    EXPECT_TRUE(flask->itemFinished);
    EXPECT_TRUE(Playing("Correct1"));
    EXPECT_GE(Object("Canvas/RubTarget/Glow")->localScale.x, 1);
    Release({-150, 20});
    Step(40);
    EXPECT_NEAR(flask->gameObject()->position().x, Object("Canvas")->TransformPoint({-800, 20}).x,
                0.01f)
        << "back home";
}

TEST_F(DragDropLab, LeavingTheJudgedPadInTimeFinishesTheFlask) {
    Drag({200, 250}, {550, 250});
    Step(5);
    EXPECT_TRUE(
        Object("Canvas/JudgedTarget/Steam")->GetComponent<platform::ParticleSystem>()->isPlaying());
    Step(75);
    EXPECT_TRUE(Object("Canvas/JudgedTarget/Brew")->activeSelf()) << "past 1.5 s";
    EXPECT_TRUE(Playing("Pop"));
    // With these, the flask has been on the pad for 5 + 75 + 20 = 100 frames, or 2 s: past the 1.5
    // s, but not yet burnt. The next test burns the brew with 160 frames, 3.2 s.
    Step(20);
    MoveTo({200, 0});
    Step(2);
    EXPECT_TRUE(Flask("Canvas/JudgedFlask")->itemFinished);
    EXPECT_TRUE(Object("Canvas/JudgedTarget/Star")->activeSelf());
    EXPECT_FALSE(Object("Canvas/JudgedTarget/Burnt")->activeSelf());
}

TEST_F(DragDropLab, StayingTooLongBurnsTheBrewAndLeavingStartsAfresh) {
    Drag({200, 250}, {550, 250});
    Step(160);
    EXPECT_TRUE(Object("Canvas/JudgedTarget/Burnt")->activeSelf());
    MoveTo({200, 0});
    // The smoke fades over time, so its alpha is read 2.4 s after the flask has left.
    Step(120);
    EXPECT_FALSE(Flask("Canvas/JudgedFlask")->itemFinished);
    EXPECT_LE(Alpha("Canvas/JudgedTarget/Burnt"), 0) << "the smoke clears";
    EXPECT_FALSE(Object("Canvas/JudgedTarget/Star")->activeSelf());
}

TEST_F(DragDropLab, TheStripShowsSparklesOnlyInsideItsLimits) {
    Step(110);
    int shownBefore = 0;
    EXPECT_TRUE(MarkersFollowTheLimits(shownBefore));
    // Some marker has to lie between the limits; otherwise the check above would also pass with
    // all sparkles hidden.
    EXPECT_GT(shownBefore, 0);
    EXPECT_LT(shownBefore, 12);
    float firstBefore = Object("Canvas/Strip/Content/Entry_0")->position().x;
    Drag({300, -370}, {-300, -370});
    MoveTo({-400, -370});
    Release({-400, -370});
    Step(30);
    // An assertion, because the checks after it mean nothing if the strip has not moved.
    ASSERT_LT(Object("Canvas/Strip/Content/Entry_0")->position().x, firstBefore - 3)
        << "the strip scrolled";
    int shownAfter = 0;
    EXPECT_TRUE(MarkersFollowTheLimits(shownAfter));
    EXPECT_FALSE(Object("Canvas/Strip/Content/Entry_0/Marker/Sparkles")->activeSelf());
}

} // namespace

namespace {

TEST_F(DragDropLab, TheBackKeyAsksToGoHome) {
    engine->input().PressBack();
    Step(20);
    // Unlike activeSelf, this also requires that the parents of the dialog are active.
    EXPECT_TRUE(Object("Canvas/PopUps/PopUpDialog")->activeInHierarchy());
}

} // namespace
