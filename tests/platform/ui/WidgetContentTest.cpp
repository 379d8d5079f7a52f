/*
 * Loads a YAML scene of UI widgets and checks that its fields arrive in the components, that
 * layout is settled before objects start, and that a button's handlers run the same from a tap as
 * from code. The fixture registers the two test behaviours and writes the picture before it loads
 * the scene, so a test begins with a loaded scene that has not yet been stepped. The recorder in
 * the scene and the listener added by the click test both write to the fixture's journal, which
 * shows what was called and in which order.
 */
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RaycastTarget.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScene.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "support/Recorder.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Keeps where its object was when its first frame began.
class StartPosition : public Behaviour {
public:
    Vec3 atStart;

protected:
    // The position is copied while the object starts, so what the test reads later is where layout
    // had put it by then, not where it may have moved since.
    Routine Start() override {
        atStart = gameObject()->position();
        return {};
    }
};

// Canvas alone carries a Recorder, so the button's target "." has to resolve to Canvas, not to
// Play, for its Ping to be noted. The scroll list's content path also starts below Canvas. The
// fillAmount of 3 lies beyond a full picture's 1, which lets the load test see the clamp.
const char* const scene = R"(version: 1
objects:
  - name: Main Camera
    transform: {position: [0, 0, -10]}
    components: [{type: Camera, orthographicSize: 5}]
  - name: EventSystem
    components: [{type: EventSystem, pixelDragThreshold: 25}]
  - name: Canvas
    components:
      - {type: Canvas, sortingOrder: 2, planeDistance: 50}
      - {type: CanvasScaler, referenceResolution: [1920, 1080]}
      - type: GraphicRaycaster
      - {type: Recorder, label: Canvas}
    children:
      - name: Play
        rect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], size: [160, 160], pos: [-40, -40]}
        components:
          - {type: Image, picture: Pictures/Play, color: "#FF800080", fillMethod: Radial, fillAmount: 3, preserveAspect: true}
          - type: Button
            onClick:
              - {target: ., call: Recorder.Ping}
          - type: StartPosition
        children:
          - name: Label
            rect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            components:
              - {type: Text, text: Play, fontSize: 40, alignment: MiddleCenter, raycastTarget: false}
      - name: List
        rect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], size: [400, 400], pos: [100, 100]}
        components:
          - type: RaycastTarget
          - {type: ScrollRect, content: List/Items, horizontal: false, movementType: Clamped, elasticity: 0.2, inertia: false, decelerationRate: 0.5}
        children:
          - name: Items
            rect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0, 1], size: [0, 800]}
            components:
              - {type: GridLayoutGroup, cellSize: [100, 100], spacing: [10, 10], startCorner: LowerRight, startAxis: Vertical, constraint: FixedColumnCount, constraintCount: 3, padding: {left: 5, top: 5}, childAlignment: UpperCenter}
            children:
              - {name: A, rect: {}}
              - {name: B, rect: {}}
      - name: Menu
        rect: {size: [300, 500]}
        components:
          - {type: VerticalLayoutGroup, spacing: 8, padding: {top: 4, bottom: 2}, childAlignment: LowerLeft}
)";

class Widgets : public ::testing::Test {
protected:
    // The scene refers to both behaviours and to the picture by name, so they have to be in place
    // before it is loaded. Since ui is built from engine, engine must stay declared above it.
    Widgets() : ui(engine) {
        Recorder::journal = &journal;
        engine->types.Register<Recorder>("Recorder");
        engine->types.Register<StartPosition>("StartPosition");
        engine.WriteFile("resources/Pictures/Play.svg", R"(<svg viewBox="0 0 64 48"></svg>)");
        engine.LoadScene("Widgets", scene);
    }
    // The recorder's pointer is static and outlives the fixture, so it is cleared before the
    // journal it points at is destroyed.
    ~Widgets() override { Recorder::journal = nullptr; }

    // Gives null when no object has the path. The tests use the result without checking it, so a
    // path in a test must match the scene above.
    template <class T>
    T* On(const char* path) {
        GameObject* object = GameObject::FindInScenes(path, true);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The journal without the frame callbacks the recorder notes too.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        // Order and repeats are kept, so a handler that ran twice would show up twice.
        for (auto& entry : journal)
            if (entry == "listener" || entry.ends_with(".Ping")) calls.push_back(entry);
        return calls;
    }

    // Declared first and therefore destroyed last: it still exists while the engine and its
    // objects are torn down.
    std::vector<std::string> journal;
    TestEngine engine;
    UiScene ui;
};

TEST_F(Widgets, LoadFromContent) {
    EXPECT_FALSE(engine.Logged("error")) << engine.lines.front();
    EXPECT_EQ(On<Camera>("Main Camera"), Camera::main());
    EXPECT_EQ(On<EventSystem>("EventSystem")->pixelDragThreshold, 25);
    auto* canvas = On<Canvas>("Canvas");
    EXPECT_EQ(canvas->sortingOrder, 2);
    EXPECT_EQ(canvas->planeDistance, 50);

    auto* image = On<Image>("Canvas/Play");
    ASSERT_TRUE(image->picture);
    // The picture's size is the width and height of the viewBox, 64 by 48.
    EXPECT_EQ(image->picture->size, (Vec2{64, 48}));
    // The digits are read as red, green, blue, alpha: FF is 1, 80 is 128 of 255, 00 is 0, and the
    // last 80 is the alpha.
    EXPECT_EQ(image->color, (Color{1, 128 / 255.0f, 0, 128 / 255.0f}));
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial);
    EXPECT_EQ(image->fillAmount(), 1) << "clamped";
    EXPECT_TRUE(image->preserveAspect);
    EXPECT_TRUE(On<Button>("Canvas/Play")->interactable);

    auto* text = On<Text>("Canvas/Play/Label");
    EXPECT_EQ(text->text, "Play");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
    EXPECT_FALSE(text->raycastTarget);

    auto* scroll = On<ScrollRect>("Canvas/List");
    EXPECT_EQ(scroll->content.Get(), GameObject::FindInScenes("Canvas/List/Items"));
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->elasticity, 0.2f);
    EXPECT_FALSE(scroll->inertia);
    EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.5f);

    auto* grid = On<GridLayoutGroup>("Canvas/List/Items");
    EXPECT_EQ(grid->cellSize, (Vec2{100, 100}));
    EXPECT_EQ(grid->spacing, (Vec2{10, 10}));
    EXPECT_EQ(grid->startCorner, GridLayoutGroup::Corner::LowerRight);
    EXPECT_EQ(grid->startAxis, GridLayoutGroup::Axis::Vertical);
    EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->constraintCount, 3);
    EXPECT_EQ(grid->padding.left, 5);
    EXPECT_EQ(grid->childAlignment, TextAnchor::UpperCenter);

    auto* menu = On<VerticalLayoutGroup>("Canvas/Menu");
    EXPECT_EQ(menu->spacing, 8);
    EXPECT_EQ(menu->padding.top, 4);
    EXPECT_EQ(menu->padding.bottom, 2);
    EXPECT_EQ(menu->childAlignment, TextAnchor::LowerLeft);
}

TEST_F(Widgets, LaidOutBeforeTheFirstFrame) {
    engine.Step();
    Vec3 atStart = On<StartPosition>("Canvas/Play")->atStart;
    // The camera shows 2 x 5 = 10 units over 1080 pixels, so a unit is 108 pixels. The button's
    // pivot, its top right corner, is 40 pixels in from the canvas corner at (1880, 1040), which
    // is (920, 500) from the middle of the screen.
    EXPECT_NEAR(atStart.x, 920 / 108.0f, 1e-4f);
    EXPECT_NEAR(atStart.y, 500 / 108.0f, 1e-4f);
    // The camera is at z = -10, and -10 + 50 = 40.
    EXPECT_FLOAT_EQ(atStart.z, 40) << "the canvas stands 50 in front of the camera";
}

TEST_F(Widgets, ClickFromCodeRunsWhatATapRuns) {
    Button* button = On<Button>("Canvas/Play");
    button->onClick.AddListener([&] { journal.push_back("listener"); });
    engine.Step();
    // The label takes no touches; the tap lands on the button's own picture.
    ui.Tap({1800, 960});
    // The call written in the scene is expected before the listener added in code, so this checks
    // the order as well as the calls.
    std::vector<std::string> tapped = Calls();
    EXPECT_EQ(tapped, (std::vector<std::string>{"Canvas.Ping", "listener"}));
    journal.clear();
    // The journal was cleared, so what Calls returns next comes from this Invoke alone and can be
    // compared with the tap's list.
    button->onClick.Invoke();
    EXPECT_EQ(Calls(), tapped);

    journal.clear();
    button->interactable = false;
    // The point is the middle of the button: its top right corner is at (1880, 1040) and it is 160
    // pixels wide and high.
    ui.Tap({1800, 960});
    EXPECT_TRUE(Calls().empty()) << "not interactable";
}

} // namespace
