/*
 * Drives a ScrollRect with a simulated pointer and checks where its content ends up during a drag,
 * after release and through the normalized position. The fixture builds a viewport with a taller
 * column; tests press, pass the drag threshold, move and release, and each of these pointer events
 * advances a frame. Further frames let gliding and springing back play out. Results are read from
 * the content's anchored position and the scroll's velocity.
 */
#include "platform/ui/ScrollRect.h"
#include "platform/ui/RaycastTarget.h"
#include "platform/ui/UiScene.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A viewport 400 units square whose lower-left corner is at (100, 100) on the canvas, showing
// the top of a column of content 1200 units high.
class Scrolling : public ::testing::Test {
protected:
    Scrolling() : ui(engine) {
        GameObject* canvas = ui.Canvas("Canvas");
        RaycastTarget* view = ui.Widget<RaycastTarget>("View", canvas, {100, 100}, {500, 500});
        GameObject* column = GameObject::Create("Content", view->gameObject());
        RectTransform& rect = column->AddRect();
        // Anchored and pivoted at the top-left, the content shows its top at y = 0, and scrolling
        // down raises y to at most 1200 - 400 = 800.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.sizeDelta = {400, 1200};
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = column;
        scroll->horizontal = false;
        // The first frame lays out the widgets before any pointer event arrives.
        engine.Step();
    }

    // How far the column is scrolled: 0 at its top, 800 at its bottom, outside that range when
    // pulled past an end.
    float top() const { return scroll->content->rect()->anchoredPosition.y; }

    // Presses at the view's centre and moves just past the drag threshold, where the drag
    // starts; returns the pointer's position there.
    Vec2 StartDrag(float towardsY) {
        Vec2 at{300, 300};
        ui.Press(at);
        at.y += towardsY;
        ui.MoveTo(at);
        return at;
    }

    TestEngine engine;
    UiScene ui;
    ScrollRect* scroll = nullptr;
};

TEST_F(Scrolling, DragMovesContentWithinTheLimitsOfItsMovementType) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        float pull;
        float expected;
    };
    // The resistance formula for 200 units of pull in a 400-unit view: 200 * 0.55 / 400 = 0.275, 1
    // - 1 / 1.275 = 0.2157, times 400 gives about -86.3. However long the pull, the result stays
    // short of 400.
    const float rubber = -(1 - 1 / (200 * 0.55f / 400 + 1)) * 400;
    const Case cases[] = {
        {"scroll down the column", ScrollRect::MovementType::Elastic, 300, 300},
        {"unrestricted past the top", ScrollRect::MovementType::Unrestricted, -200, -200},
        {"elastic past the top gives way less and less", ScrollRect::MovementType::Elastic, -200,
         rubber},
        {"clamped at the top", ScrollRect::MovementType::Clamped, -200, 0},
        {"clamped at the bottom", ScrollRect::MovementType::Clamped, 1000, 800},
    };
    for (const Case& c : cases) {
        scroll->content->rect()->anchoredPosition = {};
        scroll->movementType = c.type;
        // The 20 units that start the drag go the same way as the pull and do not move the
        // content, so the expected values count from the returned point.
        Vec2 at = StartDrag(c.pull > 0 ? 20 : -20);
        ui.MoveTo(at + Vec2{0, c.pull});
        EXPECT_NEAR(top(), c.expected, 0.01f) << c.name;
        ui.Release(at + Vec2{0, c.pull});
        // The cases share one ScrollRect, so leftover speed must not carry into the next.
        scroll->StopMovement();
    }
}

TEST_F(Scrolling, VelocityFollowsTheDragAndAFlingGlidesToAStop) {
    Vec2 at = StartDrag(20);
    for (int frame = 0; frame < 20; ++frame) {
        at.y += 10;
        ui.MoveTo(at);
    }
    // Ten units a frame is 600 a second; the measured speed eases towards it.
    EXPECT_GT(scroll->velocity().y, 500);
    EXPECT_LT(scroll->velocity().y, 601);
    ui.Release(at);

    float released = top();
    float lastSpeed = scroll->velocity().y;
    float lastTop = released;
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        EXPECT_LT(scroll->velocity().y, lastSpeed) << "frame " << frame;
        EXPECT_GT(top(), lastTop) << "frame " << frame;
        lastSpeed = scroll->velocity().y;
        lastTop = top();
    }
    // Ten seconds at 60 frames a second. The drag scrolled 200 and the glide adds about 600 / 2.0
    // = 300, so the content rests near 500, short of the end at 800, and the end plays no part.
    engine.Step(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    // It keeps a share of the speed for each second: about speed / ln(1 / rate) in all.
    EXPECT_NEAR(top() - released, 600 / std::log(1 / 0.135f), 60);
}

TEST_F(Scrolling, ElasticContentPulledPastAnEndSpringsBackAfterRelease) {
    // The first pull goes 200 past the top; the second goes 400 past the bottom, since the column
    // can scroll only 800.
    for (float pull : {-200.0f, 1200.0f}) {
        scroll->content->rect()->anchoredPosition = {};
        Vec2 at = StartDrag(pull > 0 ? 20 : -20);
        ui.MoveTo(at + Vec2{0, pull});
        // Held still until the measured speed has died away.
        engine.Step(60);
        ui.Release(at + Vec2{0, pull});
        float end = pull > 0 ? 800 : 0;
        float lastGap = std::abs(top() - end);
        // Guards the loop below, which would prove nothing if the content were already at the end.
        ASSERT_GT(lastGap, 1) << pull;
        for (int frame = 0; frame < 60; ++frame) {
            engine.Step();
            float gap = std::abs(top() - end);
            // Equality is allowed because the content may come to rest before the 60 frames are
            // over.
            EXPECT_LE(gap, lastGap) << "never away from the end, frame " << frame;
            lastGap = gap;
        }
        EXPECT_NEAR(top(), end, 0.5f) << pull;
        EXPECT_EQ(scroll->velocity().y, 0) << pull;
    }
}

TEST_F(Scrolling, FlingPastTheEndGoesBeyondItAndComesBack) {
    // Starting 100 short of the end, the 150 units of drag and the speed they build up carry the
    // content past 800.
    scroll->content->rect()->anchoredPosition = {0, 700};
    Vec2 at = StartDrag(20);
    for (int frame = 0; frame < 5; ++frame) {
        at.y += 30;
        ui.MoveTo(at);
    }
    ui.Release(at);
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step();
        furthest = std::max(furthest, top());
    }
    // The margin is larger than the 0.5 allowed for the resting place, so merely arriving at the
    // end does not count as going beyond it.
    EXPECT_GT(furthest, 800.5f);
    EXPECT_NEAR(top(), 800, 0.5f);
}

TEST_F(Scrolling, NormalizedPositionRunsFromBottomToTop) {
    struct Case {
        float top;
        float normalized;
    };
    // The value is 1 - top / 800, so a top of 200 gives 0.75.
    for (const Case& c : {Case{0, 1}, Case{800, 0}, Case{200, 0.75f}}) {
        scroll->content->rect()->anchoredPosition = {0, c.top};
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-4f) << c.top;
        // Moves the content back to the top, so that the setter has to produce the expected
        // position itself.
        scroll->content->rect()->anchoredPosition = {};
        scroll->SetVerticalNormalizedPosition(c.normalized);
        EXPECT_NEAR(top(), c.top, 0.01f) << c.normalized;
    }
    // Content no wider than the view cannot scroll that way.
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

} // namespace
