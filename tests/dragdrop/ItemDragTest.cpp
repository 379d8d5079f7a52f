/*
 * Checks how a dragged item works on its targets, when it counts as finished, and how it moves
 * while dragged and after release. Most tests build a fresh DragScene per case, drag with pointer
 * events, step frames and read the public state of the item and its targets. Each pointer event
 * steps a frame of 0.02 s by itself, so expected times and timers include those frames as well as
 * the explicit steps. Ranges rather than exact values absorb the step or so that a contact takes
 * to begin or end. Targets are done by touch, by staying, by rubbing or by a judged length of
 * time, and the shared conditions below stand for these kinds.
 */
#include "DragScene.h"

#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"
#include "dragdrop/TargetCondition_RightAmountOfTime.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Collider2D;
using platform::GameObject;
using platform::Image;
using platform::Vec2;

namespace {

using Period = TargetCondition_FinishAfterPeriodOfTime;
using Journal = std::vector<std::string>;
using build::Value;

// Sets no fields, so it runs on the component's defaults, under which the target is done by
// contact alone and counts for the item.
const build::Component touch("TargetCondition_FinishAfterPeriodOfTime");
// Can be done like the one above, but adds nothing to the item's count of done targets.
const build::Component uncountedTouch("TargetCondition_FinishAfterPeriodOfTime",
                                      {{"countTarget", false}});
// Advances while the item is dragged on the target and is done after this many seconds; at 0.02 s
// a step, one second takes about 50 steps.
build::Component Stay(int seconds) {
    return build::Component("TargetCondition_FinishAfterPeriodOfTime",
                            {{"effectTriggerEnum", "OnTargetStay"}, {"periodOfTime", seconds}});
}
// Advances in steps in which the pressed pointer moves far enough; holding still adds nothing.
build::Component Rub(int seconds) {
    return build::Component("TargetCondition_FinishAfterPeriodOfTime",
                            {{"effectTriggerEnum", "OnRub"}, {"periodOfTime", seconds}});
}
// Well done between 0.5 and 1 s, which is roughly 25 to 50 steps on the target. Less is
// under-done, more is over-done.
const build::Component
    judged("TargetCondition_RightAmountOfTime",
           {{"effectTriggerEnum", "OnTargetStay"}, {"minTime", 0.5}, {"maxTime", 1}});
using Objects = std::vector<build::Object>;

// Where targets lie on the canvas; the item starts at DragScene::home.
constexpr Vec2 atA{0, 0};
// The 200 x 200 targets at A and B leave a gap of 100 between them, so an item 100 high centred on
// one stays clear of the other.
constexpr Vec2 atB{0, 300};
// Touches nothing: the item covers x from -350 to -250 here, while a target at A or B begins at
// -100.
constexpr Vec2 apart{-300, -300};

// A plain object at that canvas point, such as a limit.
build::Object At(const std::string& name, Vec2 at) {
    return build::Object(name, {{"rect", build::Map{{"pos", at}}}});
}

// The item's idle and dragged looks, the dragged one hidden.
Objects Looks() {
    // Added as children of the item, so the fields name them Item/Idle and Item/Dragged.
    return {build::Object("Idle"), build::Object("Dragged", {{"active", false}})};
}

// Notes the item's three events.
struct ItemEvents {
    // The listeners keep a pointer to this object, so it must not be moved or destroyed while the
    // item can still raise events. Events raised before it was built are not in the journal.
    explicit ItemEvents(ItemDrag& item) {
        item.beginDragEvent.AddListener([this] { journal.push_back("begin"); });
        item.endDragEvent.AddListener([this] { journal.push_back("end"); });
        item.OnItemDone.AddListener([this] { journal.push_back("done"); });
    }
    Journal journal;
};

TEST(ItemWork, EachTriggerKindAdvancesItsTargetAsItSays) {
    // What the pointer does in the 25 frames after the item has reached the target.
    enum class After { Hold, Rest, Wiggle, HalfPixelWiggle, PointerOnlyMoves };
    struct Case {
        const char* what;
        build::Component condition;
        After after;
        float low, high; // the target's timer 25 frames later
    };
    // For the held stay target, 25 steps of 0.02 s make 0.5, and the upper bound of 0.56 leaves
    // room for three more steps around the arrival. The resting item is allowed 0.03, one step,
    // because contact begins before it is let go.
    const std::vector<Case> cases = {
        {"a stay target advances every step while the item is dragged on it", Stay(5), After::Hold,
         0.5f, 0.56f},
        {"a stay target does not advance while the item rests on it", Stay(5), After::Rest, 0,
         0.03f},
        {"a rub target does not advance while the pointer holds still", Rub(5), After::Hold, 0, 0},
        {"a rub target advances in each step the pointer moves by a pixel", Rub(5), After::Wiggle,
         0.48f, 0.52f},
        {"moves of half a pixel do not rub", Rub(5), After::HalfPixelWiggle, 0, 0},
        {"a rub target does not advance once the item is let go", Rub(5), After::PointerOnlyMoves,
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The period of 5 s is far beyond the half second measured, so no target is done and its
        // timer is still running when read.
        DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A"}}},
                        {DragScene::Target("A", atA, c.condition)});
        scene.DragTo(atA);
        switch (c.after) {
        case After::Hold:
            scene.Step(25);
            break;
        case After::Rest:
            scene.Release(atA);
            // The release has already stepped one frame, so 24 more make the same 25 as in the
            // other cases.
            scene.Step(24);
            break;
        case After::Wiggle:
            // The pointer alternates between one pixel to the side and its starting point, so it
            // moves a full pixel in each frame, including the first.
            scene.Wiggle(25, 1);
            break;
        case After::HalfPixelWiggle:
            scene.Wiggle(25, 0.5f);
            break;
        case After::PointerOnlyMoves:
            scene.Release(atA);
            // Two pixels would be plenty to rub if the item were still held, so a zero timer is
            // due to the release.
            scene.Wiggle(24, 2);
            break;
        }
        float timer = scene.Get<Period>("Canvas/A")->timer;
        EXPECT_GE(timer, c.low);
        EXPECT_LE(timer, c.high);
    }
}

TEST(ItemWork, TheProgressBarFillsAsTheTargetsAreWorked) {
    struct Case {
        const char* what;
        Value targets;
        Objects objects;
        bool released;
        float low, high; // the bar's fill 25 frames after reaching A
    };
    // With one-second periods the timer and its share of the bar are easy to compare: 0.5 s is 0.5
    // of the bar for one target and 0.25 when two share it. A touch target has no period to
    // follow, so the bar moves by a fixed amount a step towards the share of targets done.
    const std::vector<Case> cases = {
        {"one stay target of 1 s: the bar follows its timer",
         {"A"},
         {DragScene::Target("A", atA, Stay(1))},
         false,
         0.5f,
         0.56f},
        {"two stay targets share the bar",
         {"A", "B"},
         {DragScene::Target("A", atA, Stay(1)), DragScene::Target("B", atB, Stay(1))},
         false,
         0.25f,
         0.28f},
        {"a judged target fills by its maxTime",
         {"A"},
         {DragScene::Target("A", atA, judged)},
         false,
         0.5f,
         0.56f},
        {"the bar keeps filling while the item rests on a stay target",
         {"A"},
         {DragScene::Target("A", atA, Stay(1))},
         true,
         0.5f,
         0.56f},
        {"one touch target fills the bar 0.02 a step",
         {"A"},
         {DragScene::Target("A", atA, touch)},
         false,
         0.46f,
         0.52f},
        {"with two touch targets the bar does not move (1 / 2 in whole numbers)",
         {"A", "B"},
         {DragScene::Target("A", atA, touch), DragScene::Target("B", atB, touch)},
         false,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragScene scene(
            {{"targetsToBeDone", 2}, {"targets", c.targets}, {"progressBar", "Item/Bar"}},
            c.objects);
        scene.DragTo(atA);
        if (c.released) {
            scene.Release(atA);
            // One frame fewer than below, since the release stepped one.
            scene.Step(24);
        } else {
            scene.Step(25);
        }
        float fill = scene.Get<Image>("Canvas/Item/Bar")->fillAmount();
        EXPECT_GE(fill, c.low);
        EXPECT_LE(fill, c.high);
    }
}

TEST(ItemWork, LeavingAStayTargetStopsItsWorkAndComingBackGoesOn) {
    DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A"}}, {"progressBar", "Item/Bar"}},
                    {DragScene::Target("A", atA, Stay(1))});
    auto* bar = scene.Get<Image>("Canvas/Item/Bar");
    auto* target = scene.Get<Period>("Canvas/A");
    scene.DragTo(atA);
    scene.Step(10);
    scene.MoveTo(apart);
    // An extra step so that leaving the target has been noticed before the values are noted;
    // otherwise a last step of work could slip in after them.
    scene.Step();
    EXPECT_FALSE(scene.item->onTargetPlace);
    float timerAway = target->timer;
    float fillAway = bar->fillAmount();
    // Would add 0.2 to the timer if the target were still being worked.
    scene.Step(10);
    EXPECT_EQ(target->timer, timerAway);
    EXPECT_EQ(bar->fillAmount(), fillAway);
    scene.MoveTo(atA);
    scene.Step(10);
    EXPECT_TRUE(scene.item->onTargetPlace);
    // Ten steps of 0.02 s add 0.2 to what was there, and the margin of 0.03 covers the step in
    // which contact begins. A timer that had started over would lack the earlier part.
    EXPECT_NEAR(target->timer, timerAway + 0.2f, 0.03f);
    EXPECT_NEAR(bar->fillAmount(), fillAway + 0.2f, 0.03f) << "the bar keeps its fill";
}

TEST(ItemWork, AStayTargetOfOneSecondIsDoneByItsFiftySecondStep) {
    DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A"}}},
                    {DragScene::Target("A", atA, Stay(1))});
    int steps = 0;
    // The event is raised once for each step of work, which makes it a step counter.
    scene.Get<Period>("Canvas/A")->event_targetCondition.AddListener([&] { ++steps; });
    scene.DragTo(atA);
    // The cap ends the loop if the target is never done; the exact count below then fails.
    while (!scene.item->itemFinished && steps < 100)
        scene.Step();
    // An exact number on purpose: a different step length, or a different order of advancing and
    // checking the timer, shows up here even when the ranges in the other tests still hold.
    EXPECT_EQ(steps, 51) << "the 52nd step finds the timer at the period";
}

TEST(TargetCounting, OnlyCountedTargetsFinishTheItem) {
    struct Case {
        const char* what;
        int targetsToBeDone;
        build::Component second; // the condition on B; A is a counted touch target
        bool finishedAfterA, finishedAfterB;
        bool indicatorBShownAfterA;
    };
    // With two to be done, A brings the count to 1, and B to 2 if it counts. An uncounted B leaves
    // it at 1, so the item is never finished. B's indicator goes out after A only in the first
    // case, where the whole item is finished.
    const std::vector<Case> cases = {
        {"one to be done: the first counted target finishes the item", 1, touch, true, true, false},
        {"two to be done: the first hides only its own indicator", 2, touch, false, true, true},
        {"an uncounted target disconnects the item without counting", 2, uncountedTouch, false,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragScene scene(
            {{"targetsToBeDone", c.targetsToBeDone}, {"targets", {"A", "B"}}},
            {DragScene::Target("A", atA, touch), DragScene::Target("B", atB, c.second)});
        scene.DragTo(atA);
        // The move has already stepped a frame; this one lets the contact be worked through before
        // the state is read.
        scene.Step();
        EXPECT_EQ(scene.item->itemFinished, c.finishedAfterA);
        EXPECT_FALSE(scene.Shown("Canvas/A/Indicator"));
        EXPECT_EQ(scene.Shown("Canvas/B/Indicator"), c.indicatorBShownAfterA);
        EXPECT_EQ(scene.item->GetCurrentTarget(), nullptr) << "a done target disconnects";
        // In the first case the item is finished by now and the move changes nothing; it must
        // simply still be finished.
        scene.MoveTo(atB);
        scene.Step();
        EXPECT_EQ(scene.item->itemFinished, c.finishedAfterB);
    }
}

TEST(TargetCounting, OneTargetFewerToBeDoneFinishesTheItemAtOnce) {
    DragScene scene({{"targetsToBeDone", 2}, {"targets", {"A", "B"}}},
                    {DragScene::Target("A", atA, touch), DragScene::Target("B", atB, touch)});
    scene.DragTo(atA);
    scene.Step();
    ASSERT_EQ(scene.item->targetsDone, 1);
    ASSERT_FALSE(scene.item->itemFinished);
    // One target is done out of two, and lowering the goal to one meets it. No frame is stepped
    // before the check, so the call itself has to finish the item.
    scene.item->DecreseTargetsToBeDone();
    EXPECT_TRUE(scene.item->itemFinished);
}

TEST(JudgedTargets, TheItemIsDoneOnlyWhenItLeavesAWellDoneTarget) {
    struct Case {
        const char* what;
        int framesOnTarget;
        bool finished, failed;
    };
    // The frames amount to about 0.2, 0.7 and 1.2 s, against a well-done range of 0.5 to 1 s.
    // Under-done is neither finished nor failed.
    const std::vector<Case> cases = {
        {"left under-done", 10, false, false},
        {"left done well", 35, true, false},
        {"left over-done", 60, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A"}}},
                        {DragScene::Target("A", atA, judged)});
        auto* target = scene.Get<TargetCondition_RightAmountOfTime>("Canvas/A");
        bool failed = false;
        // Failure is reported by the target's own event and not by the item, so it is recorded
        // separately.
        target->event_TargetFail.AddListener([&] { failed = true; });
        scene.DragTo(atA);
        scene.Step(c.framesOnTarget);
        EXPECT_FALSE(scene.item->itemFinished) << "not while the item is on the target";
        scene.MoveTo(apart);
        // Gives the item time to notice that it has left the target, which is when the judgement
        // falls.
        scene.Step(2);
        EXPECT_EQ(scene.item->itemFinished, c.finished);
        EXPECT_EQ(failed, c.failed);
    }
}

TEST(FinishedItem, TakesNoMoreContactsShowsItsMarkAndReportsAfterItsWait) {
    DragScene scene({{"targetsToBeDone", 1},
                     {"targets", {"A"}},
                     {"checkMark", "Item/Check"},
                     {"waitBeforeItemDone", 0.5},
                     {"goToTargetsPosition", true}},
                    {DragScene::Target("A", atA, touch)},
                    {build::Object("Check", {{"active", false}})});
    ItemEvents events(*scene.item);
    // Off the target's centre on purpose, so that settling on the target is a visible move and not
    // a coincidence.
    scene.DragTo({30, 20});
    scene.Step();
    // The expectations that follow describe a finished item and would mean nothing without this.
    ASSERT_TRUE(scene.item->itemFinished);
    EXPECT_FALSE(scene.item->isDraggable);
    // With the collider off and the body no longer simulated, the item cannot touch another
    // target.
    EXPECT_FALSE(scene.item->GetComponent<Collider2D>()->enabled());
    EXPECT_FALSE(scene.item->GetComponent<platform::Rigidbody2D>()->simulated);
    // The path itself is part of the check: the mark is found below A because the item has become
    // a child of the target.
    EXPECT_TRUE(scene.Shown("Canvas/A/Item/Check")) << "under its target now";
    EXPECT_EQ(scene.item->gameObject()->parent(), scene.Object("Canvas/A"));
    // About 0.42 s since the item was finished, short of its wait of 0.5 s. The ten steps further
    // down bring it to about 0.62 s, past the wait.
    scene.Step(20);
    EXPECT_EQ(events.journal, (Journal{"begin"})) << "still waiting";
    EXPECT_EQ(scene.item->gameObject()->localPosition, (platform::Vec3{0, 0, 0}))
        << "moved onto the target";
    scene.Step(10);
    // There is no end event, although the drag was cut short by finishing.
    EXPECT_EQ(events.journal, (Journal{"begin", "done"}));
    EXPECT_FALSE(scene.item->itemDoneCalled);

    scene.Release({30, 20});
    // Presses on the item where it lies and pulls, with a fresh pointer press, so the refusal is
    // not just a leftover of the earlier drag.
    scene.DragTo(apart);
    EXPECT_EQ(events.journal, (Journal{"begin", "done"})) << "a finished item is not dragged";
    EXPECT_NEAR(scene.ItemAt().x, 0, 0.01f);
}

TEST(FinishedItem, FinishedFromCodeWithoutATargetItStaysAndStillReports) {
    DragScene scene({{"targetsToBeDone", 1}, {"goToTargetsPosition", true}}, {});
    ItemEvents events(*scene.item);
    // Lowers the goal from one to zero while no target is done, which finishes the item without
    // any contact.
    scene.item->DecreseTargetsToBeDone();
    scene.Step();
    EXPECT_TRUE(scene.item->itemFinished);
    // The item is set to go to its target but never had one; this must end in a log line and leave
    // the item where it is, not stop the report.
    EXPECT_TRUE(scene.engine.Logged("has no target to settle on"));
    EXPECT_EQ(events.journal, (Journal{"done"}));
    EXPECT_EQ(scene.ItemAt(), DragScene::home);
}

TEST(FinishedItem, ResetMakesItemAndTargetsWorkAgain) {
    DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A"}}, {"progressBar", "Item/Bar"}},
                    {DragScene::Target("A", atA, touch)});
    scene.DragTo(atA);
    // 60 steps are 1.2 s. The bar gains 0.02 a step and needs about 50 steps, so it has something
    // to lose when reset.
    scene.Step(60);
    scene.Release(atA);
    ASSERT_TRUE(scene.item->itemFinished);
    // Two separate calls: one for the item and its bar, the other for the targets, whose colliders
    // have to be on again before they can be touched.
    scene.item->ItemReset();
    scene.item->ResetTargets();
    EXPECT_EQ(scene.Get<Image>("Canvas/Item/Bar")->fillAmount(), 0);
    EXPECT_TRUE(scene.Get<Collider2D>("Canvas/A")->enabled());
    // Leaves the target first, so that coming back is a new contact.
    scene.DragTo(apart);
    scene.MoveTo(atA);
    scene.Step();
    EXPECT_TRUE(scene.item->itemFinished);
    EXPECT_TRUE(scene.Get<Period>("Canvas/A")->targetDone);
}

TEST(Dragging, TheItemFollowsThePointerWithinItsLimitsAndAxes) {
    struct Case {
        const char* what;
        build::Map fields;
        Vec2 pointer, expected;
        bool dragged = true;
    };
    // Present in all cases, but they bind only where a field names them. The top one is called Top
    // and not TopLimit, because an object of that name is used even when the field is unset.
    const Objects limits = {At("Top", {0, 100}), At("Bottom", {0, -100}), At("Left", {-700, 0}),
                            At("Right", {0, 0})};
    // The item starts at (-600, 0). A locked axis keeps its starting coordinate and the other
    // follows the pointer; a limit clamps a pointer that goes past it. In the smoothed case the
    // pointer is 500 away, and a fifth of that, 100, takes x from -600 to -500.
    const std::vector<Case> cases = {
        {"free", {}, {-200, 50}, {-200, 50}},
        {"x locked", {{"lockHorizontalMovement", true}}, {-200, 50}, {-600, 50}},
        {"y locked", {{"lockVerticalMovement", true}}, {-200, 50}, {-200, 0}},
        {"below the top", {{"topLimitTransform", "Top"}}, {-200, 300}, {-200, 100}},
        {"above the bottom", {{"botLimitTransform", "Bottom"}}, {-200, -300}, {-200, -100}},
        {"right of the left", {{"leftLimitTransform", "Left"}}, {-900, 0}, {-700, 0}},
        {"left of the right", {{"rightLimitTransform", "Right"}}, {300, 0}, {0, 0}},
        {"smoothed: a fifth of the way per event at speed 15",
         {{"lepring", true}, {"lerpingSpeed", 15}},
         {-100, 0},
         {-500, 0}},
        {"not draggable", {{"isDraggable", false}}, {-200, 50}, {-600, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragScene scene(c.fields, limits);
        ItemEvents events(*scene.item);
        // Makes a single move event, which is what the smoothed case counts on: a second one would
        // bring the item closer.
        scene.DragTo(c.pointer);
        EXPECT_NEAR(scene.ItemAt().x, c.expected.x, 0.5f);
        EXPECT_NEAR(scene.ItemAt().y, c.expected.y, 0.5f);
        // An item that cannot be dragged must not report a begin either.
        EXPECT_EQ(events.journal.empty(), !c.dragged);
    }
}

TEST(Dragging, AnObjectNamedTopLimitStandsInForAnUnsetTopLimit) {
    DragScene scene({}, {At("TopLimit", {0, 150})});
    // The pointer goes to 400, but the item must stop at 150, the height of the object, with no
    // field pointing to it.
    scene.DragTo({-200, 400});
    EXPECT_NEAR(scene.ItemAt().y, 150, 0.5f);
    EXPECT_FALSE(scene.engine.Logged("There is no 'TopLimit'"));
}

TEST(Dragging, TargetsShowTheirIndicatorsWhileTheItemIsDragged) {
    DragScene scene({{"targetsToBeDone", 1},
                     {"targets", {"A", "B"}},
                     {"ItemIdle", "Item/Idle"},
                     {"ItemDragged", "Item/Dragged"}},
                    {DragScene::Target("A", atA, Stay(5)), DragScene::Target("B", atB, touch)},
                    Looks());
    ItemEvents events(*scene.item);
    // Touches neither target, so no indicator goes out because its target was done.
    scene.DragTo(apart);
    EXPECT_TRUE(scene.Shown("Canvas/A/Indicator"));
    EXPECT_TRUE(scene.Shown("Canvas/B/Indicator"));
    EXPECT_FALSE(scene.Shown("Canvas/Item/Idle"));
    EXPECT_TRUE(scene.Shown("Canvas/Item/Dragged"));
    scene.Release(apart);
    EXPECT_FALSE(scene.Shown("Canvas/A/Indicator"));
    EXPECT_FALSE(scene.Shown("Canvas/B/Indicator"));
    EXPECT_EQ(events.journal, (Journal{"begin", "end"}));
}

TEST(Releasing, TheItemGoesHomeOrStaysAsItsSettingsSay) {
    struct Case {
        const char* what;
        build::Map fields;
        // Read two and twenty frames after the frame the release itself steps.
        Vec2 after2Frames, after20Frames;
        bool idleLookBack;
    };
    const std::vector<Case> cases = {
        {"back home, by steps that start 0.05 s after the release",
         {{"backToStartPosition", true}},
         apart,
         DragScene::home,
         true},
        {"left where it was dropped", {}, apart, apart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build::Map fields = c.fields;
        // Works on a copy, since the cases are constant. The two looks are the same in both cases
        // and so are not repeated in the table.
        fields.Set("ItemIdle", "Item/Idle").Set("ItemDragged", "Item/Dragged");
        DragScene scene(fields, {}, Looks());
        scene.DragTo(apart);
        scene.Release(apart);
        scene.Step(2);
        // Too early for the item to have set off, so it must still be where it was let go.
        EXPECT_NEAR(scene.ItemAt().x, c.after2Frames.x, 0.01f);
        scene.Step(18);
        // Compared exactly: an item that only crept closer to home would fail.
        EXPECT_EQ(scene.ItemAt(), c.after20Frames) << "set exactly once it is near";
        // The idle look returns with the item's arrival at home; an item left where it was dropped
        // keeps the dragged look.
        EXPECT_EQ(scene.Shown("Canvas/Item/Idle"), c.idleLookBack);
        EXPECT_EQ(scene.Shown("Canvas/Item/Dragged"), !c.idleLookBack);
    }
}

TEST(Releasing, AnItemPickedUpAgainOnItsWayHomeStaysUnderTheFinger) {
    const Vec2 elsewhere{200, -200};
    struct Case {
        const char* what;
        int framesAfterRelease;
    };
    // The counts place the new press at different stages of the return: before the delayed call,
    // as it comes, and during the movement. Each stage leaves something different behind that
    // could still pull the item home.
    const Case cases[] = {
        {"before the call that sends it home", 1},
        {"as it sets off home", 3},
        {"on its first steps home", 4},
        {"while it moves home", 5},
        {"nearly home", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragScene scene({{"backToStartPosition", true}}, {});
        scene.DragTo(apart);
        scene.Release(apart);
        scene.Step(c.framesAfterRelease);
        // Presses where the item is at this moment, which for the later cases is somewhere on its
        // way home.
        scene.DragTo(elsewhere);
        // Longer than the whole way home takes, so any return still running would have carried the
        // item off by now.
        scene.Step(30);
        EXPECT_NEAR(scene.ItemAt().x, elsewhere.x, 0.01f);
        EXPECT_NEAR(scene.ItemAt().y, elsewhere.y, 0.01f);
    }
}

TEST(Releasing, AnItemInARowIsPutBackInItsPlaceForTheRowToPlace) {
    DragScene scene({{"backToStartPosition", true}, {"reparentWhenDragging", true}}, {}, {}, true);
    GameObject* row = scene.Object("Canvas/Row");
    GameObject* self = scene.item->gameObject();
    // Measured rather than assumed, because the row's layout decides where its children lie.
    Vec2 place = scene.ItemAt();
    scene.DragTo(apart);
    EXPECT_EQ(self->parent(), scene.Object("Canvas"));
    // The last child of the canvas is drawn after its siblings, which puts the dragged item on top
    // of them.
    EXPECT_EQ(self->GetSiblingIndex(), scene.Object("Canvas")->childCount() - 1)
        << "drawn above the rest";
    EXPECT_NEAR(scene.ItemAt().x, apart.x, 0.01f);
    scene.Release(apart);
    scene.Step(4);
    EXPECT_EQ(self->parent(), row);
    // Being back under the row is not enough: at the end of it the item would have changed places
    // with its neighbour.
    EXPECT_EQ(self->GetSiblingIndex(), 0);
    EXPECT_NEAR(scene.ItemAt().x, place.x, 0.01f);
    EXPECT_NEAR(scene.ItemAt().y, place.y, 0.01f);
}

TEST(Releasing, EndingTheDragFromCodeStopsThePointerDraggingTheItem) {
    DragScene scene({}, {});
    ItemEvents events(*scene.item);
    scene.DragTo(apart);
    // Ends the drag while the pointer is still down, so the move and the release that follow
    // belong to a drag that no longer exists.
    scene.item->CallEndDrag();
    EXPECT_FALSE(scene.item->isDragging);
    scene.MoveTo({-100, -100});
    scene.Release({-100, -100});
    EXPECT_EQ(scene.ItemAt(), apart);
    // One end and not two: the real release must not report the drag's end again.
    EXPECT_EQ(events.journal, (Journal{"begin", "end"}));
}

TEST(DragFaults, AreLoggedAndTheRestGoesOn) {
    struct Case {
        const char* what;
        build::Object target;
        std::string logged;
    };
    // The fault sits in target A in the first three cases. The last one has a sound target and
    // checks the message about the missing limit object, which none of these scenes contains.
    const std::vector<Case> cases = {
        {"a target without a condition", DragScene::Target("A", atA, std::nullopt),
         "error: You are missing a TargetCondition component"},
        {"a target without an indicator", DragScene::Target("A", atA, Stay(5), false),
         "warning: This target has no child named 'Indicator'... "},
        {"a target the item does not drive",
         DragScene::Target("A", atA,
                           build::Component("TargetCondition_FinishAfterPeriodOfTime",
                                            {{"effectTriggerEnum", "Never"}})),
         "info: EffectTriggerEnum type not handeled"},
        {"no top limit", DragScene::Target("A", atA, Stay(5)),
         "warning: There is no 'TopLimit' game object on the scene!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One target is enough to finish, so B alone must be able to finish the item whatever is
        // the matter with A.
        DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A", "B"}}},
                        {c.target, DragScene::Target("B", atB, touch)});
        scene.DragTo(atA);
        scene.Step();
        EXPECT_TRUE(scene.engine.Logged(c.logged));
        EXPECT_TRUE(scene.Shown("Canvas/B/Indicator")) << "the other target is still handled";
        // A stay of 5 s is far from over after two frames, so the cases with a working A are
        // unfinished here too.
        EXPECT_FALSE(scene.item->itemFinished);
        // Jumps over B in one move and ends above it: the item covers y from 450 to 550, and B
        // reaches up to 400.
        scene.MoveTo({0, 500});
        EXPECT_NEAR(scene.ItemAt().y, 500, 0.01f) << "no limit upwards";
        scene.MoveTo(atB);
        scene.Step();
        EXPECT_TRUE(scene.item->itemFinished);
    }
}

TEST(DragFaults, AColliderThatIsNotATargetChangesNothing) {
    // Here A lies at the upper place, and the unlisted Other lies where the item is taken. Other
    // has a touch condition that would be done at once if the item treated it as a target.
    DragScene scene({{"targetsToBeDone", 1}, {"targets", {"A"}}},
                    {DragScene::Target("A", atB, touch), DragScene::Target("Other", atA, touch)});
    scene.DragTo({0, 0});
    scene.Step();
    EXPECT_FALSE(scene.Get<Period>("Canvas/Other")->targetDone);
    EXPECT_EQ(scene.item->GetCurrentTarget(), nullptr);
    EXPECT_FALSE(scene.item->itemFinished);
}

} // namespace
