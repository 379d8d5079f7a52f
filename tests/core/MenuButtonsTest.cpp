/*
 * Drives the in-game menu buttons and the arrows that scroll a list, both inside a running engine.
 * The menu tests load a scene from the game's content, tap by invoking onClick or drag by feeding
 * pointer input, and read an animator flag to see whether the buttons are out. The arrow tests
 * build a small scene from inline YAML, sized so that expected positions are exact quarters. Time
 * passes only through Step, 60 frames to a second, so the steps before a check decide what has had
 * time to happen.
 */
#include "support/GameTest.h"

#include "core/MenuButtonsController.h"
#include "core/MenuManager.h"
#include "core/ScrollNavButtons.h"
#include "game/GameTypes.h"

#include "platform/animation/Animator.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// The in-game menu as a placeholder screen has it.
class InGameMenu : public GameTest {
protected:
    InGameMenu() : GameTest(MOONBREW_CONTENT_DIR) {
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(engine->scenes.LoadNow("03_CharacterSelection"));
        // Until the transition screen has uncovered the scene.
        engine.Step(90);
    }
    // The path has to exist, since the pointer found is dereferenced at once.
    GameObject& Object(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    MenuButtonsController& Menu() {
        return *Object("Canvas/MenuButtons").GetComponent<MenuButtonsController>();
    }
    // Reads the flag that drives the animation, not the animation itself, so it is right as soon
    // as the toggle has run.
    bool Unfolded() { return Menu().menuButtonsAnimator->GetBool("ShowMenuButtons"); }
    void Tap(const std::string& button) {
        // Invokes the click directly, so a button can be tapped wherever the animation has put it;
        // real pointer input goes through Drag.
        Object("Canvas/MenuButtons/AnimationHolder/" + button)
            .GetComponent<Button>()
            ->onClick.Invoke();
        engine.Step(30);
    }
    // A drag from the point, far enough to begin.
    void Drag(Vec2 from) {
        engine->input().PointerDown(from);
        engine.Step();
        // Five moves of 12 units end 60 to the left. That is less than the open button's half
        // width of 80, so the release still happens over it, where a click could wrongly count as
        // well.
        for (int step = 1; step <= 5; ++step) {
            engine->input().PointerMove({from.x - 12.0f * step, from.y});
            engine.Step();
        }
        engine->input().PointerUp({from.x - 60, from.y});
        engine.Step(30);
    }

    // The open button's centre: 160 units square, 40 in from the top-right corner.
    static constexpr Vec2 openButton{1920 - 120, 1080 - 120};
};

TEST_F(InGameMenu, TheOpenButtonFoldsAndUnfoldsAndTheOthersGoHomeOrRate) {
    EXPECT_EQ(Menu().menuManager.Get(), Object("Canvas").GetComponent<MenuManager>());
    EXPECT_FALSE(Unfolded());
    Tap("ButtonOpenMenu");
    EXPECT_TRUE(Unfolded());
    Tap("ButtonHomeScreen");
    EXPECT_TRUE(Object("Canvas/PopUps/PopUpDialog").activeSelf()) << "home asks first";
    Object("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo")
        .GetComponent<Button>()
        ->onClick.Invoke();
    engine.Step(30);
    Tap("ButtonRateUs");
    EXPECT_TRUE(Object("Canvas/PopUps/PopUpRate").activeSelf());
    // The flag was true after the first tap, so false here also shows that the home and rate
    // buttons left the menu unfolded.
    Tap("ButtonOpenMenu");
    EXPECT_FALSE(Unfolded());
}

TEST_F(InGameMenu, ADragThatBeginsOnTheOpenButtonFoldsLikeATapAndElsewhereDoesNot) {
    Drag(openButton);
    EXPECT_TRUE(engine.Logged("Begin drag: ButtonOpenMenu"));
    // True means exactly one toggle: if the release also clicked, the second toggle would fold the
    // menu again.
    EXPECT_TRUE(Unfolded());
    Drag(openButton);
    EXPECT_FALSE(Unfolded());

    // The two drags left the menu folded, so it is unfolded first to bring the other buttons out.
    Tap("ButtonOpenMenu");
    // Y grows upwards, so 960 - 220 = 740 is a point below the open button, on the home button.
    Drag({openButton.x, openButton.y - 220});
    EXPECT_TRUE(engine.Logged("Begin drag: ButtonHomeScreen"));
    EXPECT_TRUE(Unfolded());
    EXPECT_FALSE(Object("Canvas/PopUps/PopUpDialog").activeSelf()) << "a drag is not a tap";
}

TEST_F(InGameMenu, AMissingButtonIsReportedByName) {
    GameObject& holder = Object("Canvas/MenuButtons/AnimationHolder");
    // An object that exists but has no components, to tell a missing button from a missing object:
    // both give null, each with its own log line.
    GameObject::Create("Plain", &holder);
    struct Case {
        const char* name;
        const char* line;
    };
    for (Case c : {Case{"Nowhere", "There is no object with name: Nowhere"},
                   Case{"Plain", "There is no button component on object with name: Plain"}}) {
        EXPECT_EQ(Menu().GetMenuButton(c.name), nullptr);
        EXPECT_TRUE(engine.Logged(c.line)) << c.line;
    }
    EXPECT_NE(Menu().GetMenuButton("ButtonRateUs"), nullptr);
}

// Arrows beside a list three times the height of its view: six items of 180 with 20 between, so
// one item's step is a quarter of the scroll.
class ScrollArrows : public ::testing::Test {
protected:
    ScrollArrows() {
        // Comes before the scene is loaded, as the scene names a game type, ScrollNavButtons.
        RegisterGameTypes(engine->types);
        engine.WriteFile("resources/Test/Panel.yaml", R"(version: 1
asset:
  type: AnimatorController
  parameters: [{name: IsOpen, type: Bool}]
  states: [{name: Out}])");
        // The list is 1200 high in a view of 400, leaving 800 to scroll; an item and its gap take
        // 200, and 200 / 800 = 0.25. Changing any of these sizes changes the positions expected in
        // the tests.
        engine.LoadScene("Arrows", R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}, {type: GraphicRaycaster}]
    children:
      - name: Picker
        rect: {size: [400, 400]}
        components: [{type: Animator, controller: Test/Panel}]
        children:
          - name: View
            rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            components: [{type: RaycastTarget}, {type: ScrollRect, content: /Canvas/Picker/View/List, horizontal: false, movementType: Clamped}]
            children:
              - name: List
                rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 1200]}
                components: [{type: VerticalLayoutGroup, spacing: 20}]
                children:
                  - {name: Item0, rect: {size: [300, 180]}}
                  - {name: Item1, rect: {size: [300, 180]}}
                  - {name: Item2, rect: {size: [300, 180]}}
                  - {name: Item3, rect: {size: [300, 180]}}
                  - {name: Item4, rect: {size: [300, 180]}}
                  - {name: Item5, rect: {size: [300, 180]}}
          - name: Arrows
            rect: {size: [100, 100]}
            components: [{type: ScrollNavButtons, scrollSpeed: 3}]
            children:
              - name: Up
                rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
                components:
                  - type: RaycastTarget
                  - type: PressEvents
                    onDown: [{target: /Canvas/Picker/Arrows, call: ScrollNavButtons.ScrollUp}]
                    onUp: [{target: /Canvas/Picker/Arrows, call: ScrollNavButtons.StopScrolling}]
  - name: EventSystem
    components: [{type: EventSystem}]
)");
        engine.Step();
        arrows = GameObject::FindInScenes("Canvas/Picker/Arrows")->GetComponent<ScrollNavButtons>();
        // Position 1 is the top and 0 the bottom; the middle leaves room both ways. The scene sets
        // no scrollRect on the arrows, so the component has found it by itself by now.
        arrows->scrollRect->SetVerticalNormalizedPosition(0.5f);
    }
    float position() const { return arrows->scrollRect->verticalNormalizedPosition(); }

    TestEngine engine;
    ScrollNavButtons* arrows = nullptr;
};

TEST_F(ScrollArrows, APressMovesOneItemOntoAnItemsEdgeAndTheEndsStopIt) {
    struct Case {
        const char* what;
        float from;
        bool up;
        float to;
    };
    // In the last case 0.6 - 0.25 = 0.35 would stop between two items, so the move has to end on
    // the edge at 0.25.
    const std::vector<Case> cases{
        {"up from an item's edge", 0.5f, true, 0.75f},
        {"down from an item's edge", 0.5f, false, 0.25f},
        {"up to the top", 0.75f, true, 1.0f},
        {"not past the top", 1.0f, true, 1.0f},
        {"not past the bottom", 0.0f, false, 0.0f},
        {"from between two items, on to the next edge", 0.6f, false, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        arrows->scrollRect->SetVerticalNormalizedPosition(c.from);
        c.up ? arrows->ScrollUp() : arrows->ScrollDown();
        EXPECT_NEAR(position(), c.to, 1e-4) << "at once";
        arrows->StopScrolling();
        // Half a second is longer than the third of a second between repetitions, so a scroll that
        // was not stopped would show here.
        engine.Step(30);
        EXPECT_NEAR(position(), c.to, 1e-4) << "a tap moves one item only";
    }
    EXPECT_TRUE(engine.Logged("ScrollUp"));
    EXPECT_TRUE(engine.Logged("ScrollDown"));
}

TEST_F(ScrollArrows, HoldingGoesOnAtItsSpeedAndASecondPressDoesNotDoubleIt) {
    arrows->scrollRect->SetVerticalNormalizedPosition(0);
    arrows->ScrollUp();
    EXPECT_NEAR(position(), 0.25f, 1e-4);
    // With scrollSpeed 3 a repetition is due every 20 frames; the extra frame makes sure it has
    // come.
    engine.Step(21);
    EXPECT_NEAR(position(), 0.5f, 1e-4) << "a third of a second later, the next item";
    arrows->ScrollUp();
    EXPECT_NEAR(position(), 0.75f, 1e-4);
    engine.Step(10);
    EXPECT_NEAR(position(), 0.75f, 1e-4) << "one repetition, restarted by the press, not two";
    arrows->StopScrolling();
    arrows->StopScrolling();
    // Forty frames span two repetitions, and 0.75 leaves room for one more item, so anything still
    // running would move the list.
    engine.Step(40);
    EXPECT_NEAR(position(), 0.75f, 1e-4) << "stopping again, with nothing running, does nothing";
}

TEST_F(ScrollArrows, AnArrowScrollsWhileThePointerHoldsIt) {
    // The screen's centre, where the arrow lies; the scene connects its press to ScrollUp and its
    // release to StopScrolling.
    engine->input().PointerDown({960, 540});
    engine.Step(10);
    float held = position();
    EXPECT_GT(held, 0.55f);
    // Far outside the arrow's square of 100 units, yet the release must still reach the arrow that
    // was pressed.
    engine->input().PointerUp({200, 200});
    engine.Step(10);
    EXPECT_NEAR(position(), held, 0.01f) << "letting go stops, wherever the pointer is";
}

TEST_F(ScrollArrows, TheToggleSlidesThePanelInAndOut) {
    EXPECT_EQ(arrows->scrollAnimator.Get(),
              GameObject::FindInScenes("Canvas/Picker")->GetComponent<Animator>());
    arrows->ToggleInOut();
    EXPECT_TRUE(arrows->scrollAnimator->GetBool("IsOpen"));
    arrows->ToggleInOut();
    EXPECT_FALSE(arrows->scrollAnimator->GetBool("IsOpen"));
}

} // namespace
