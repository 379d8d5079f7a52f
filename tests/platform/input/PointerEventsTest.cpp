/*
 * Sends presses, moves and releases to widgets and compares the order in which handlers hear of
 * them with an expected journal of "Object.Event" strings. The Pointer fixture builds a canvas
 * with two separate widgets and one nested, and its probes write to the fixture's journal through
 * a static pointer, which is cleared when the fixture ends. The Polling tests go round the
 * widgets: they feed InputSystem directly, call Step, and read the state of that frame from Input.
 */
#include "platform/input/EventSystem.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/input/IPointerUpHandler.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiScene.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// Notes each pointer event it receives, with the data of the last one.
class PointerProbe : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // Shared by the probes of a test, PressProbe included, so that one list shows the order across
    // objects. It must point at a live journal whenever an event can arrive, because the handlers
    // use it without a check.
    static inline Journal* journal = nullptr;
    PointerEventData last;

    void OnPointerDown(PointerEventData& data) override { Note("Down", data); }
    void OnPointerUp(PointerEventData& data) override { Note("Up", data); }
    void OnPointerClick(PointerEventData& data) override { Note("Click", data); }
    void OnBeginDrag(PointerEventData& data) override { Note("BeginDrag", data); }
    void OnDrag(PointerEventData& data) override { Note("Drag", data); }
    void OnEndDrag(PointerEventData& data) override { Note("EndDrag", data); }

private:
    void Note(const char* what, PointerEventData& data) {
        // Kept as a copy, so that a test can look at the data after the call has returned and the
        // event system has moved on.
        last = data;
        journal->push_back(name() + "." + what);
    }
};

// Takes presses and clicks only, like a button.
class PressProbe : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override {
        PointerProbe::journal->push_back(name() + ".Down");
    }
    void OnPointerUp(PointerEventData&) override {
        PointerProbe::journal->push_back(name() + ".Up");
    }
    void OnPointerClick(PointerEventData&) override {
        PointerProbe::journal->push_back(name() + ".Click");
    }
};

class Failing : public Behaviour, public IPointerDownHandler {
public:
    // Throws before anything is noted, so its only trace is in the engine's log.
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("boom"); }
};

// "Panel" with a probe holds "Child" (no handler); "Other" with a probe lies apart.
class Pointer : public ::testing::Test {
protected:
    Pointer() : ui(engine) {
        PointerProbe::journal = &journal;
        canvas = ui.Canvas("Canvas");
        panel = ui.Widget("Panel", canvas, {100, 100}, {600, 600})->gameObject();
        panelProbe = panel->AddComponent<PointerProbe>();
        child = ui.Widget("Child", panel, {100, 100}, {300, 300})->gameObject();
        other = ui.Widget("Other", canvas, {1000, 100}, {1400, 500})->gameObject();
        other->AddComponent<PointerProbe>();
        engine.Step();
    }
    // This body runs before the members are destroyed, so the static pointer is cleared while the
    // journal it points at still exists.
    ~Pointer() override { PointerProbe::journal = nullptr; }

    // Child's corners count from Panel's, so it covers 200 to 400 both ways and this point is its
    // middle.
    const Vec2 onChild{300, 300};
    const Vec2 onOther{1200, 300};
    // Stays ahead of ui: members are constructed in the order of declaration, and ui is built from
    // the engine.
    TestEngine engine;
    UiScene ui;
    Journal journal;
    GameObject* canvas;
    GameObject* panel;
    GameObject* child;
    GameObject* other;
    PointerProbe* panelProbe;
};

TEST_F(Pointer, TapGoesToTheNearestHandlerUpTheHierarchy) {
    ui.Tap(onChild);
    EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.Up", "Panel.Click"}));
    const PointerEventData& data = panelProbe->last;
    EXPECT_EQ(data.position, onChild);
    EXPECT_EQ(data.pressPosition, onChild);
    // Panel handled the press, but the raycasts and rawPointerPress go on naming Child, the object
    // that was actually hit.
    EXPECT_EQ(data.pointerPressRaycast.gameObject, child);
    EXPECT_EQ(data.pointerCurrentRaycast.gameObject, child);
    EXPECT_EQ(data.rawPointerPress, child);
}

TEST_F(Pointer, DisabledHandlersAreSkipped) {
    // Child now has a handler of its own, but a disabled one, so the search must go on up to Panel
    // instead of ending here.
    child->AddComponent<PointerProbe>()->SetEnabled(false);
    ui.Tap(onChild);
    EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.Up", "Panel.Click"}));
}

TEST_F(Pointer, ReleasingElsewhereIsNoClick) {
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    // The way from Child to Other is 900 long, enough to begin a drag with the default threshold.
    // The large value keeps the press a press, so that only the place of release decides about the
    // click.
    events->pixelDragThreshold = 250000;
    ui.Press(onChild);
    ui.Release(onOther);
    EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.Up"}));
    EXPECT_EQ(panelProbe->last.pointerCurrentRaycast.gameObject, other);
}

TEST_F(Pointer, MovingPastTheDragThresholdTurnsThePressIntoADrag) {
    struct Case {
        int threshold;
        float move;
        bool drags;
    };
    // The first two rows pin the default: a move of 9 is still a click and one of 10 is a drag.
    // The others show that a threshold set on the EventSystem replaces it, both below and above
    // the move.
    const Case cases[] = {
        {EventSystem::defaultDragThreshold, 9, false},
        {EventSystem::defaultDragThreshold, 10, true},
        {25, 20, false},
        {25, 30, true},
        {250000, 400, false},
    };
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    for (const Case& c : cases) {
        journal.clear();
        events->pixelDragThreshold = c.threshold;
        ui.Press({150, 150});
        // The factors 0.6 and 0.8 make the distance equal to the move while splitting it over both
        // axes: 10 becomes (6, 8), whose length is 10. Neither axis alone reaches the threshold
        // there, so it is the distance that counts.
        ui.MoveTo({150 + c.move * 0.6f, 150 + c.move * 0.8f});
        ui.Release({150 + c.move * 0.6f, 150 + c.move * 0.8f});
        // The move that begins the drag also delivers the first Drag. On release the Up still
        // comes, ahead of EndDrag, but the Click is dropped.
        Journal expected = c.drags ? Journal{"Panel.Down", "Panel.BeginDrag", "Panel.Drag",
                                             "Panel.Up", "Panel.EndDrag"}
                                   : Journal{"Panel.Down", "Panel.Up", "Panel.Click"};
        EXPECT_EQ(journal, expected) << c.threshold << " after " << c.move;
    }
}

TEST_F(Pointer, DragReportsItsMovesAndEndsOnRelease) {
    ui.Press({150, 150});
    ui.MoveTo({170, 150});
    ui.MoveTo({170, 190});
    EXPECT_TRUE(panelProbe->last.dragging);
    // Measured from the previous move, (170, 150) to (170, 190). Measured from the press it would
    // be (20, 40).
    EXPECT_EQ(panelProbe->last.delta, (Vec2{0, 40}));
    EXPECT_EQ(panelProbe->last.pointerDrag, panel);
    ui.Release({170, 190});
    EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.BeginDrag", "Panel.Drag", "Panel.Drag",
                                "Panel.Up", "Panel.EndDrag"}));
}

TEST_F(Pointer, ADragTakenByAParentCancelsTheChildsPress) {
    // PressProbe has no drag handlers, so the press belongs to Child while the drag finds its
    // handler further up, on Panel.
    child->AddComponent<PressProbe>();
    ui.Press(onChild);
    ui.MoveTo(onChild + Vec2{0, 50});
    ui.Release(onChild + Vec2{0, 50});
    // Child gets its Up as soon as Panel has begun the drag, before the first Drag, so that it
    // does not stay pressed. The real release then brings it neither a second Up nor a Click.
    EXPECT_EQ(journal, (Journal{"Child.Down", "Panel.BeginDrag", "Child.Up", "Panel.Drag",
                                "Panel.EndDrag"}));
}

TEST_F(Pointer, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    // Sits on the same object as the probe, so the exception must not keep the probe from its
    // Down, nor the pointer from going on to Up and Click.
    panel->AddComponent<Failing>();
    ui.Tap(onChild);
    EXPECT_TRUE(engine.Logged("OnPointerDown failed in"));
    // The log line gives the class, the path in the hierarchy and the exception's text, enough to
    // find the handler that failed.
    EXPECT_TRUE(engine.Logged("Failing on Canvas/Panel: boom"));
    EXPECT_EQ(journal, (Journal{"Panel.Down", "Panel.Up", "Panel.Click"}));
}

TEST_F(Pointer, DestroyedPressTargetGetsNothingMore) {
    ui.Press(onChild);
    Object::Destroy(panel);
    // Lets a frame pass with the pointer still down, so that the release comes when the pressed
    // object is already gone.
    engine.Step();
    ui.Release(onChild);
    EXPECT_EQ(journal, (Journal{"Panel.Down"}));
}

TEST_F(Pointer, PressOnAButtonSelectsIt) {
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    child->AddComponent<Button>();
    // Covers the corner of the button from 200 to 250, so a press at (210, 210) hits the icon
    // first and has to find the button above it in the hierarchy. The last check of the test
    // confirms that the icon is on top there.
    ui.Widget("Icon", child, {0, 0}, {50, 50});
    Button* locked = other->AddComponent<Button>();
    locked->interactable = false;
    engine.Step();
    struct Step {
        const char* what;
        Vec2 at;
        GameObject* selected;
    };
    // The rows run in order on one selection. The third and fifth each follow a row that left the
    // button selected, so they show that a press elsewhere, even on a locked button, clears it.
    const Step steps[] = {
        {"the button", onChild, child},
        {"a picture on the selected button", {210, 210}, child},
        {"a widget that is no button", {150, 150}, nullptr},
        {"the button again", onChild, child},
        {"a button that is not interactable", onOther, nullptr},
        {"nothing", {10, 1000}, nullptr},
    };
    for (const Step& step : steps) {
        ui.Press(step.at);
        // Looked at between press and release, since it is the press that selects.
        EXPECT_EQ(events->currentSelectedGameObject(), step.selected) << step.what;
        ui.Release(step.at);
    }
    EXPECT_EQ(UiScene::TopAt({210, 210}), "Icon");
}

// Held, a button is smaller and darker and has told the game of its press once; let go, or
// dragged off, it looks as before, keeping what others set while it was held.
TEST_F(Pointer, AHeldButtonLooksPressedAndTellsOfItsPressOnce) {
    int presses = 0;
    // The callback is static and refers to a local counter, so it is cleared at the end, before
    // the counter goes out of scope.
    Button::pressed = [&] { ++presses; };
    Button* button = child->AddComponent<Button>();
    Image* image = child->GetComponent<Image>();
    image->color = {1, 0.5f, 1, 0.9f};
    child->localScale = {2, 2, 1};
    Button* locked = other->AddComponent<Button>();
    locked->interactable = false;
    engine.Step();

    ui.Press(onChild);
    EXPECT_TRUE(button->held());
    // Holding takes a tenth off the width and height, 2 to 1.8, and leaves z alone. The colour
    // channels drop by a fifth, 0.5 to 0.4, while alpha stays 0.9, so a translucent button does
    // not fade.
    EXPECT_EQ(child->localScale, (Vec3{1.8f, 1.8f, 1}));
    EXPECT_EQ(image->color, (Color{0.8f, 0.4f, 0.8f, 0.9f}));
    EXPECT_EQ(presses, 1);
    ui.Release(onChild);
    EXPECT_EQ(child->localScale, (Vec3{2, 2, 1}));
    EXPECT_EQ(image->color, (Color{1, 0.5f, 1, 0.9f}));

    // Greyed by its owner while held: the grey stays.
    ui.Press(onChild);
    // Restoring the colour from before the press without looking would bring back {1, 0.5, 1, 0.9}
    // and lose this one. The scale was not touched by anyone else, so it does go back.
    image->color = {1, 1, 1, 0.3f};
    ui.Release(onChild);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 0.3f}));
    EXPECT_EQ(child->localScale, (Vec3{2, 2, 1}));
    EXPECT_EQ(presses, 2);

    // Hidden while held.
    ui.Press(onChild);
    // Deactivating has to undo the held look at once, because the check comes before any release.
    child->SetActive(false);
    EXPECT_EQ(child->localScale, (Vec3{2, 2, 1}));
    child->SetActive(true);
    ui.Release(onChild);

    ui.Press(onOther);
    EXPECT_EQ(other->localScale, (Vec3{1, 1, 1})) << "a button that cannot be used does not move";
    ui.Release(onOther);
    // Three presses of the usable button, including the one cut short by hiding it; the locked
    // button added none.
    EXPECT_EQ(presses, 3);
    Button::pressed = nullptr;
}

TEST(Polling, PressAndReleaseFedTogetherShowInSuccessiveFrames) {
    TestEngine engine;
    InputSystem& input = engine->input();
    // All of this input arrives before the first frame, so down and up would cancel out if they
    // were applied together.
    input.PointerDown({10, 20});
    input.PointerMove({15, 20});
    input.PointerUp({15, 25});
    input.PressBack();
    struct Frame {
        bool down, held, up;
        int touches;
        TouchPhase phase;
        Vec2 position;
        bool back;
    };
    // The first frame takes the press together with the move, hence (15, 20), and holds the
    // release back. The second delivers the release at (15, 25), still with one touch, now Ended.
    // The third has no touch left but keeps the last position. Down, up and back each show for a
    // single frame.
    const Frame frames[] = {
        {true, true, false, 1, TouchPhase::Began, {15, 20}, true},
        {false, false, true, 1, TouchPhase::Ended, {15, 25}, false},
        {false, false, false, 0, TouchPhase::Stationary, {15, 25}, false},
    };
    int index = 0;
    for (const Frame& f : frames) {
        engine.Step();
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down) << "frame " << index;
        EXPECT_EQ(Input::GetMouseButton(0), f.held) << "frame " << index;
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up) << "frame " << index;
        EXPECT_EQ(Input::touchCount(), f.touches) << "frame " << index;
        // Without a touch there is no phase to read, as GetTouch then throws; the phase in the
        // last row is therefore not compared.
        if (f.touches) {
            EXPECT_EQ(Input::GetTouch(0).phase, f.phase) << "frame " << index;
        }
        EXPECT_EQ(Input::mousePosition(), Vec3(f.position)) << "frame " << index;
        EXPECT_EQ(Input::GetButtonDown("Cancel"), f.back) << "frame " << index;
        EXPECT_FALSE(Input::GetMouseButtonDown(1));
        ++index;
    }
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST(Polling, AHeldPointerThatMovesIsAMovedTouch) {
    TestEngine engine;
    InputSystem& input = engine->input();
    input.PointerDown({10, 20});
    engine.Step();
    // The first frame after the press reports it as Began; only a further one without input makes
    // the touch Stationary.
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.PointerMove({30, 20});
    input.PointerMove({40, 25});
    engine.Step();
    Touch touch = Input::GetTouch(0);
    EXPECT_EQ(touch.phase, TouchPhase::Moved);
    // Both moves fall in one frame and add up: from (10, 20) to (40, 25) is (30, 5), not just the
    // last step.
    EXPECT_EQ(touch.deltaPosition, (Vec2{30, 5}));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

} // namespace
