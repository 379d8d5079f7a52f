/*
 * Builds small canvases on a 1920 by 1080 screen and asks which widget a point hits. Each test
 * places widgets through UiScene, runs a frame with Step so that the layout is in effect, and then
 * queries a point with TopAt, which gives the name of the top widget or an empty string. The cases
 * cover the drawing order of canvases, the switches that take a widget out of hit testing,
 * rotation and scale, widgets outside their parents, and scroll views that hide part of their
 * content.
 */
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiScene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Three widgets over the screen's centre: "A" on canvas A, "Nested" on a canvas inside A
// (after A's own widget), and "B" on canvas B, which sorts above A.
class HitOrder {
public:
    // The order of creation is part of the setup: A's widget comes before the nested canvas, so
    // the nested canvas is later in the hierarchy and lies above it.
    explicit HitOrder(TestEngine& engine) : ui(engine) {
        canvasA = ui.Canvas("CanvasA", 0);
        a = ui.Widget("A", canvasA, {800, 400}, {1100, 700});
        nested = ui.Canvas("NestedCanvas", 0, canvasA);
        // The nested canvas fills the screen from the origin, so its widget can use the same
        // coordinates as the other two.
        UiScene::Place(*nested, {0, 0}, {1920, 1080});
        nestedWidget = ui.Widget("Nested", nested, {800, 400}, {1100, 700});
        canvasB = ui.Canvas("CanvasB", 1);
        b = ui.Widget("B", canvasB, {800, 400}, {1100, 700});
    }

    UiScene ui;
    GameObject* canvasA;
    GameObject* nested;
    GameObject* canvasB;
    Image* a;
    Image* nestedWidget;
    Image* b;
};

// Each case changes one aspect of the common scene and names the widget that should then be on
// top.
TEST(HitTest, TopMostWidgetByCanvasLayerThenHierarchy) {
    struct Case {
        const char* name;
        std::function<void(HitOrder&)> change;
        const char* top;
    };
    // Without changes, canvas A sorts at 0 and canvas B at 1. Several cases lower B or switch off
    // its hit tester, because otherwise B would cover whatever happens between A and Nested.
    const Case cases[] = {
        {"the higher sorting order wins", [](HitOrder&) {}, "B"},
        {"equal sorting: later in the hierarchy wins",
         [](HitOrder& s) { s.canvasB->GetComponent<Canvas>()->sortingOrder = 0; }, "B"},
        {"a nested canvas draws with its parent, after the parent's earlier children",
         [](HitOrder& s) { s.canvasB->GetComponent<Canvas>()->sortingOrder = -1; }, "Nested"},
        {"overriding the sorting lifts a nested canvas above other canvases",
         [](HitOrder& s) {
             auto* canvas = s.nested->GetComponent<Canvas>();
             // The sorting order of a nested canvas counts once this is set; then its 5 beats the
             // 1 of canvas B.
             canvas->overrideSorting = true;
             canvas->sortingOrder = 5;
         },
         "Nested"},
        {"overriding the sorting can also sink it below its parent's widgets",
         [](HitOrder& s) {
             auto* canvas = s.nested->GetComponent<Canvas>();
             canvas->overrideSorting = true;
             canvas->sortingOrder = -5;
             // B has to go below A as well, or it would be on top. The order is then Nested at -5,
             // B at -1 and A at 0.
             s.canvasB->GetComponent<Canvas>()->sortingOrder = -1;
         },
         "A"},
        {"a switched-off hit tester lets touches through",
         [](HitOrder& s) { s.canvasB->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         "Nested"},
        {"a nested canvas's widgets need its own hit tester",
         [](HitOrder& s) {
             // With B out of the way, switching off the nested tester must leave A as the hit: the
             // tester on the outer canvas does not answer for the nested one.
             s.canvasB->GetComponent<GraphicRaycaster>()->SetEnabled(false);
             s.nested->GetComponent<GraphicRaycaster>()->SetEnabled(false);
         },
         "A"},
        {"not a raycast target", [](HitOrder& s) { s.b->raycastTarget = false; }, "Nested"},
        {"inactive object", [](HitOrder& s) { s.b->gameObject()->SetActive(false); }, "Nested"},
        {"disabled widget", [](HitOrder& s) { s.b->SetEnabled(false); }, "Nested"},
        {"inactive canvas", [](HitOrder& s) { s.canvasB->SetActive(false); }, "Nested"},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so that no change carries over.
        TestEngine engine;
        HitOrder scene(engine);
        c.change(scene);
        engine.Step();
        EXPECT_EQ(UiScene::TopAt({950, 550}), c.top) << c.name;
        // This point lies on all the full-screen canvases but on no widget, so a canvas by itself
        // is not a hit.
        EXPECT_EQ(UiScene::TopAt({10, 10}), "") << c.name;
    }
}

TEST(HitTest, RaycastAllListsEveryWidgetUnderThePointTopFirst) {
    TestEngine engine;
    HitOrder scene(engine);
    engine.Step();
    // One pixel inside the corner of the shared rectangle, which runs from 800 to 1100 across and
    // from 400 to 700 up.
    auto hits = GraphicRaycaster::RaycastAll({1099, 401});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name(), "B");
    EXPECT_EQ(hits[1].gameObject->name(), "Nested");
    EXPECT_EQ(hits[2].gameObject->name(), "A");
    // The screen's centre at x 960 is the world's zero, and 108 pixels make one unit: (1099 - 960)
    // / 108 is about 1.287.
    EXPECT_NEAR(hits[0].worldPosition.x, (1099 - 960) / 108.0f, 1e-4f);
    EXPECT_TRUE(GraphicRaycaster::RaycastAll({1101, 550}).empty()) << "just outside";
}

TEST(HitTest, RotatedAndScaledWidgetsAreHitWhereTheyAreDrawn) {
    TestEngine engine;
    UiScene ui(engine);
    GameObject* canvas = ui.Canvas("Canvas");
    // A bar 400 x 40 around the screen's centre, turned upright and halved in length.
    Image* bar = ui.Widget("Bar", canvas, {0, 0}, {400, 40});
    // With the pivot in the middle, rotation and scale work around the bar's centre. The position
    // refers to the pivot, so it is set to the screen's centre next.
    bar->gameObject()->rect()->pivot = {0.5f, 0.5f};
    bar->gameObject()->rect()->anchoredPosition = {960, 540};
    bar->gameObject()->localRotation = 90;
    // The scale applies along the bar's own length: 400 becomes 200, which stands upright after
    // the turn. The bar then covers 940 to 980 across and 440 to 640 up.
    bar->gameObject()->localScale = {0.5f, 1, 1};
    engine.Step();
    // 635 is inside the upper end at 640 and 645 is beyond it. The last point, at x 985, would be
    // hit if the turn were ignored.
    EXPECT_EQ(UiScene::TopAt({960, 540 + 95}), "Bar");
    EXPECT_EQ(UiScene::TopAt({960, 540 + 105}), "");
    EXPECT_EQ(UiScene::TopAt({960 + 25, 540}), "");
}

TEST(HitTest, WidgetsOutsideTheirParentsRectangleAreFound) {
    TestEngine engine;
    UiScene ui(engine);
    GameObject* canvas = ui.Canvas("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    UiScene::Place(*panel, {100, 100}, {200, 200});
    // Under an object without a rectangle, the widget stays where its transform puts it.
    GameObject* plain = GameObject::Create("Plain", panel);
    GameObject* far = ui.Widget("Far", plain, {0, 0}, {100, 100})->gameObject();
    // Offsets add up from the panel's corner at (100, 100), so the widget covers 1000 to 1100
    // across and 800 to 900 up, far outside the panel's own 100 by 100.
    far->localPosition = {900, 700, 0};
    engine.Step();
    EXPECT_EQ(UiScene::TopAt({1050, 850}), "Far");

    // Moved and laid out in code: found there before the next frame.
    far->localPosition = {-50, -50, 0};
    // Lays the widget out without a frame. It now covers 50 to 100 in both directions, so (75, 75)
    // hits it and the old place is empty at once.
    RectLayout::Apply(*far);
    EXPECT_EQ(UiScene::TopAt({1050, 850}), "");
    EXPECT_EQ(UiScene::TopAt({75, 75}), "Far");
}

TEST(HitTest, WhatAScrollViewHidesOutsideItsViewportTakesNoTouch) {
    // The same content is tested with both kinds of viewport, and the results must agree.
    for (bool ownViewport : {true, false}) {
        SCOPED_TRACE(ownViewport ? "the scroll view is its own viewport" : "a child viewport");
        TestEngine engine;
        UiScene ui(engine);
        GameObject* canvas = ui.Canvas("Canvas");
        GameObject* list = ui.Widget("List", canvas, {100, 100}, {400, 300})->gameObject();
        auto* scroll = list->AddComponent<ScrollRect>();
        GameObject* parent = list;
        if (!ownViewport) {
            // Placed relative to the list, so it covers the same screen area as the list itself:
            // 100 to 400 across and 100 to 300 up.
            parent = ui.Widget("Viewport", list, {0, 0}, {300, 200})->gameObject();
            scroll->viewport = parent;
        }
        GameObject* items = GameObject::Create("Items", parent);
        UiScene::Place(*items, {0, 0}, {300, 600});
        scroll->content = items;
        ui.Widget("Inside", items, {0, 0}, {100, 100});
        // Lies at 500 to 600 up on the screen, below or above nothing else. The point (150, 550)
        // is inside it, so the empty result comes from the viewport's edge at 300.
        ui.Widget("Beyond", items, {0, 400}, {100, 500});
        engine.Step();
        EXPECT_EQ(UiScene::TopAt({150, 150}), "Inside");
        EXPECT_EQ(UiScene::TopAt({150, 550}), "");
    }
}

} // namespace
