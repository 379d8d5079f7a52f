/*
 * Drives a snapping carousel, as a row and as a column, through real engine frames and checks
 * where it comes to rest, which item it reports and how its items and buttons look. Each test
 * builds a small scene in its own engine, calls Initialize, lets the first slide finish, then
 * moves the list, presses a button or uses the pointer and steps more frames. Announcements gather
 * in one vector in the order they arrive, so a test that is only interested in later ones clears
 * it after the start.
 */
#include "core/GameStatics.h"
#include "support/SceneBuilder.h"
#include "support/TestEngine.h"

#include "game/GameTypes.h"

#include "dressup/ScrollRectSnapController.h"

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Four square cells of 200 with 50 between them: a step is 250 along the axis and the snap
// points are 375, 125, -125 and -375.
constexpr float step = 250;
// Ordered from high to low along the axis. In a row item i rests at points[i], in a column at
// points[3 - i], so item 0 of a column rests at -375.
const std::vector<float> points{375, 125, -125, -375};

// The listener added in the constructor captures this, so a Carousel has to stay at the address
// where it was built and must not be copied or moved.
struct Carousel {
    explicit Carousel(bool horizontal, int items = 4, float lerpingSpeed = 0.5f) {
        RegisterGameTypes(engine->types);
        build::Object content("Content", {{"rect", build::Map{{"size", {200, 200}}}}});
        content
            .Add(build::Component("GridLayoutGroup",
                                  {{"cellSize", {200, 200}},
                                   {"spacing", {horizontal ? 50 : 0, horizontal ? 0 : 50}}}))
            .Add(build::Component("ScrollRectSnapController", {{"horizontalList", horizontal},
                                                               {"lerpingSpeed", lerpingSpeed},
                                                               {"focusedElementScale", 1},
                                                               {"unfocusedElementsScale", 0.5},
                                                               {"backwardButton", "Back"},
                                                               {"forwardButton", "Forward"}}));
        // With items at 0 the loop adds nothing and the content is an empty list, which the edge
        // test relies on.
        for (int i = 0; i < items; ++i)
            content.Add(build::Object("Item" + std::to_string(i)).Add(build::Component("Image")));
        build::Object view("View", {{"rect", build::Map{{"size", {200, 200}}}}});
        view.Add(build::Component("ScrollRect", {{"content", "View/Content"}})).Add(content);
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas")).Add(view);
        // These names must match the backwardButton and forwardButton values above. Both buttons
        // share one position; the tests step the list by calling the press methods directly.
        for (const char* name : {"Back", "Forward"})
            canvas.Add(build::Object(name, {{"rect", build::Map{{"pos", {-800, -400}}}}})
                           .Add(build::Component("Image"))
                           .Add(build::Component("Button")));
        engine.LoadScene("Lab", build::SceneFile({canvas}));
        engine.Step();
        snap = GameObject::FindInScenes("Canvas/View/Content")
                   ->GetComponent<ScrollRectSnapController>();
        snap->characterInFocus.AddListener([this](int item) { focused.push_back(item); });
    }
    GameObject& Content() { return *snap->gameObject(); }
    float Along() {
        return snap->horizontalList ? Content().localPosition.x : Content().localPosition.y;
    }
    // Writes the position straight to the object, past the controller, and leaves the other axis
    // alone. The controller reacts in the next frame or call.
    void PutAt(float p) {
        if (snap->horizontalList)
            Content().localPosition.x = p;
        else
            Content().localPosition.y = p;
    }
    float ScaleOf(int item) { return snap->listOfCharacters[item]->localScale.x; }
    // Also checks, on each call, that the image's alpha agrees with the button's state: 1 when it
    // can be pressed, 0.3 when not. A mismatch is recorded but the state is still returned.
    bool Active(const std::string& name) {
        GameObject& button = *GameObject::FindInScenes("Canvas/" + name);
        bool interactable = button.GetComponent<Button>()->interactable;
        EXPECT_EQ(button.GetComponent<Image>()->color.a, interactable ? 1.0f : 0.3f) << name;
        return interactable;
    }
    // Until the running slide has ended.
    void Settle() { engine.Step(60); }

    // Declared before the engine, so it is constructed first and destroyed after it.
    GameStatics statics;
    TestEngine engine;
    ScrollRectSnapController* snap = nullptr;
    std::vector<int> focused;
};

const char* Axis(bool horizontal) {
    return horizontal ? "row" : "column";
}

} // namespace

TEST(SnapTarget, TheFirstWindowHoldingThePositionGivesTheItemInRowsAndColumns) {
    struct Case {
        float position;
        int point;
    };
    // A window reaches slightly past half a step. Position -0.5 is 125.5 from point 1 and 124.5
    // from point 2, yet point 1 wins because it is tried first; -1.5 is 126.5 from point 1,
    // outside its window, so point 2 takes it.
    const Case cases[] = {
        {375, 0},   {-375, 3}, {0, 1},    // first, last, halfway between two items
        {-0.5f, 1},                       // in the overlap of two windows: the lower point
        {-1.5f, 2}, {500, 0},  {-500, 3}, // the windows' outer edges
        {600, 0},   {-640, 3},            // pulled past either end: that end's item
    };
    for (bool horizontal : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Axis(horizontal)) + " at " + std::to_string(c.position));
            Carousel carousel(horizontal);
            carousel.snap->Initialize();
            carousel.Settle();
            carousel.snap->lerping = false;
            carousel.snap->currentCharacter = 2;
            // A target no case expects. Where the expected item is already 2, as for a row at
            // -1.5, this is what shows that the call did its work.
            carousel.snap->newLerpPosition = {7, 7, 0};
            carousel.PutAt(c.position);
            // Called with no frame in between, so the position is still exactly the one in the
            // case.
            carousel.snap->SetLerpPositionToClosestSnapPoint();
            EXPECT_TRUE(carousel.snap->lerping);
            // A column counts its items from the low end.
            EXPECT_EQ(carousel.snap->currentCharacter, horizontal ? c.point : 3 - c.point);
            // The target goes by point, not by item: at -640 it is -375 both ways, although that
            // is item 3 in a row and item 0 in a column.
            Vec3 target = horizontal ? Vec3{points[c.point], 0, 0} : Vec3{0, points[c.point], 0};
            EXPECT_EQ(carousel.snap->newLerpPosition, target);
        }
    }
}

TEST(SnapStart, TheFirstSlideEndsOnTheItemGivenBeforehandAndAnnouncesItOnce) {
    for (bool horizontal : {true, false}) {
        for (int item : {0, 2, 3}) {
            SCOPED_TRACE(std::string(Axis(horizontal)) + " item " + std::to_string(item));
            Carousel carousel(horizontal);
            // Set before Initialize, which has to keep it as the item to start on.
            carousel.snap->currentCharacter = item;
            carousel.engine.Step(10);
            EXPECT_TRUE(carousel.focused.empty()) << "inert until initialized";
            carousel.snap->Initialize();
            carousel.Settle();
            EXPECT_FLOAT_EQ(carousel.Along(), horizontal ? points[item] : points[3 - item]);
            EXPECT_EQ(carousel.focused, std::vector<int>{item});
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(carousel.ScaleOf(j), j == item ? 1.0f : 0.5f);
        }
    }
}

TEST(SnapFocus, MidSlideTheTwoNearestItemsShareTheScale) {
    // A slide that never moves keeps the list where it is put.
    Carousel carousel(true, 4, 0);
    carousel.snap->Initialize();
    // 375 - 125 = 250, halfway between items 0 and 1, so each gets 0.5 + 0.5 * 0.5 = 0.75.
    carousel.PutAt(points[0] - step / 2);
    carousel.engine.Step();
    EXPECT_FLOAT_EQ(carousel.ScaleOf(0), 0.75f);
    EXPECT_FLOAT_EQ(carousel.ScaleOf(1), 0.75f);
    // 125 - 62.5 = 62.5, a quarter step from item 1 and three quarters from item 2: 1 - 0.25 * 0.5
    // = 0.875 and 1 - 0.75 * 0.5 = 0.625.
    carousel.PutAt(points[1] - step / 4);
    carousel.engine.Step();
    EXPECT_FLOAT_EQ(carousel.ScaleOf(1), 0.875f);
    EXPECT_FLOAT_EQ(carousel.ScaleOf(2), 0.625f);
}

TEST(SnapButtons, StepsStopAtBothEndsAndASecondTapWithinTheBlockIsIgnored) {
    for (bool horizontal : {true, false}) {
        SCOPED_TRACE(Axis(horizontal));
        Carousel carousel(horizontal);
        carousel.snap->Initialize();
        carousel.Settle();
        EXPECT_FALSE(carousel.Active("Back"));
        EXPECT_TRUE(carousel.Active("Forward"));
        carousel.snap->BackwardButtonPressed();
        EXPECT_EQ(carousel.snap->currentCharacter, 0);
        // A step refused at the end of the list must not start the block, or the next valid press
        // would be lost.
        EXPECT_FALSE(carousel.snap->buttonPressed);

        carousel.snap->ForwardButtonPressed();
        // No frame passes between the two presses, so the second falls within the block and the
        // list moves by one item only.
        carousel.snap->ForwardButtonPressed();
        EXPECT_EQ(carousel.snap->currentCharacter, 1);
        carousel.Settle();
        EXPECT_EQ(carousel.focused, (std::vector<int>{0, 1}));
        EXPECT_TRUE(carousel.Active("Back"));

        // From item 1 the presses lead to 2 and 3, and the third has nowhere to go. Settling after
        // each one lets the block run out.
        for (int i = 0; i < 3; ++i) {
            carousel.snap->ForwardButtonPressed();
            carousel.Settle();
        }
        EXPECT_EQ(carousel.snap->currentCharacter, 3);
        EXPECT_FLOAT_EQ(carousel.Along(), horizontal ? points[3] : points[0]);
        EXPECT_FALSE(carousel.Active("Forward"));
        EXPECT_TRUE(carousel.Active("Back"));
    }
}

TEST(SnapPointer, APressStopsASlideWhereItIsAndNothingIsAnnouncedUntilItRestsOnAnItem) {
    Carousel carousel(true, 4, 0.05f);
    carousel.snap->Initialize();
    carousel.Settle();
    carousel.focused.clear();
    carousel.PutAt(points[1] + 100);
    carousel.engine.Step(3);
    EXPECT_TRUE(carousel.focused.empty());
    float stopped = carousel.Along();
    // The list must still be well short of its rest at 125, otherwise the press below would have
    // no slide to stop.
    ASSERT_GT(stopped, points[1] + 10);

    carousel.engine->input().PointerDown({10, 10});
    carousel.engine.Step();
    EXPECT_FLOAT_EQ(carousel.Along(), stopped);
    EXPECT_TRUE(carousel.focused.empty()) << "a slide cut short announces nothing";
    // Dragged slowly while held: the item follows the position, unannounced.
    for (int i = 1; i <= 250; ++i) {
        // Ends 250 below the stopping place, a full step, which brings the list from item 1's
        // window into item 2's.
        carousel.PutAt(stopped - 1.0f * i);
        carousel.engine.Step();
    }
    EXPECT_EQ(carousel.snap->currentCharacter, 2);
    EXPECT_TRUE(carousel.focused.empty());
    carousel.engine->input().PointerUp({10, 10});
    carousel.engine.Step(180);
    EXPECT_EQ(carousel.focused, std::vector<int>{2});
    EXPECT_FLOAT_EQ(carousel.Along(), points[2]);
}

TEST(SnapRest, WhateverStopsASlideTheListRestsOnTheNearestItemAnnouncedOnce) {
    struct Case {
        const char* what;
        float from; // where the list is let go
        int frames; // frames of its slide before the tap
        int item;
    };
    // The starts are 225, -235, 535 and -535. For example, -235 is 110 from item 2 and 140 from
    // item 3, so it must rest on item 2; the last two lie beyond the outer window edges of 500 and
    // -500.
    const Case cases[] = {
        {"a tap during the slide after a release", points[1] + 100, 3, 1},
        {"a tap just after a release", points[2] - 110, 1, 2},
        {"pulled past the first item", points[0] + 160, 0, 0},
        {"pulled past the last item", points[3] - 160, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Carousel carousel(true, 4, 0.05f);
        carousel.snap->Initialize();
        carousel.Settle();
        carousel.focused.clear();
        carousel.engine->input().PointerDown({10, 10});
        carousel.engine.Step();
        carousel.PutAt(c.from);
        carousel.engine->input().PointerUp({10, 10});
        // One frame to take in the release, then the case's frames of sliding before the second
        // tap interrupts it.
        carousel.engine.Step(1 + c.frames);
        carousel.engine->input().PointerDown({900, 500});
        carousel.engine.Step();
        carousel.engine->input().PointerUp({900, 500});
        carousel.engine.Step(240);
        EXPECT_FLOAT_EQ(carousel.Along(), points[c.item]);
        EXPECT_EQ(carousel.focused, std::vector<int>{c.item});
    }
}

TEST(SnapButtons, AHiddenListGreysItsButtonsAndTheyStepNothing) {
    Carousel carousel(true);
    carousel.snap->Initialize();
    carousel.Settle();
    ASSERT_TRUE(carousel.Active("Forward"));
    // Hides the parent, so the controller on Content goes inactive with it while the buttons,
    // beside it under Canvas, stay active.
    GameObject::FindInScenes("Canvas/View")->SetActive(false);
    carousel.engine.Step();
    EXPECT_FALSE(carousel.Active("Forward"));
    EXPECT_FALSE(carousel.Active("Back"));
    // A direct call is not held back by the greyed button, so the controller itself has to refuse
    // the step.
    carousel.snap->ForwardButtonPressed();
    carousel.engine.Step(30);
    EXPECT_EQ(carousel.snap->currentCharacter, 0);
    EXPECT_FALSE(carousel.engine.Logged("not started"));
}

TEST(SnapEdges, OneItemScalesAloneAndNoItemsLeaveTheCarouselInert) {
    Carousel one(true, 1);
    one.snap->Initialize();
    one.Settle();
    EXPECT_EQ(one.focused, std::vector<int>{0});
    EXPECT_EQ(one.ScaleOf(0), 1.0f);
    // A single item is both first and last, so neither direction is open.
    EXPECT_FALSE(one.Active("Back"));
    EXPECT_FALSE(one.Active("Forward"));
    one.snap->ForwardButtonPressed();
    EXPECT_EQ(one.snap->currentCharacter, 0);

    // Built while the first carousel is still alive. Active searches through the static
    // FindInScenes, so the checks on the first one are all made before this.
    Carousel none(true, 0);
    none.snap->Initialize();
    none.snap->ForwardButtonPressed();
    none.snap->BackwardButtonPressed();
    none.Settle();
    EXPECT_TRUE(none.focused.empty());
    EXPECT_EQ(none.snap->currentCharacter, 0);
}
