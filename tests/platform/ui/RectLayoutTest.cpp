/*
 * Checks how canvas rectangles are turned into world positions, and how screen points map to the
 * camera's view. The first two tests set the screen size and camera themselves; the others share a
 * fixture with one reference-size canvas. Layout runs as part of an engine frame, so tests set
 * values, step, and then read positions; RectLayout::Apply is the way to get a position without a
 * frame. Expected values are mostly written in canvas units from the canvas's centre and divided
 * by unitsPerWorld.
 */
#include "platform/ui/RectLayout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace platform;

namespace {

constexpr float unitsPerWorld = 108; // 1080 canvas units span 10 world units

// The default tolerance suits world units; callers comparing canvas units or pixels, whose numbers
// are about a hundred times larger, pass 0.01.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

TEST(RectLayout, RootCanvasCoversTheCameraView) {
    struct Case {
        const char* name;
        // Without a value no camera object is created, and the view is expected to be that of a
        // camera at (0, 0, -10) with half height 5.
        std::optional<Vec3> camera;
        float halfHeight;
        Vec2 screen;
        // Without a value the canvas gets no CanvasScaler, so its units are screen pixels.
        std::optional<Vec2> reference;
        Vec2 canvasSize;
    };
    // With a reference, the smaller of the two ratios of screen to reference sets the scale, so
    // the whole reference area fits and the other side grows. For 2048 x 1536 the ratios are 1.067
    // and 1.422; dividing by 1.067 gives 1920 x 1440. The camera's zoom changes the world
    // rectangle but not the canvas size.
    const Case cases[] = {
        {"no camera", std::nullopt, 5, {1920, 1080}, Vec2{1920, 1080}, {1920, 1080}},
        {"camera off the origin",
         Vec3{3, -2, -10},
         5,
         {1920, 1080},
         Vec2{1920, 1080},
         {1920, 1080}},
        {"zoomed-in camera", Vec3{0, 0, -10}, 2.5f, {1920, 1080}, Vec2{1920, 1080}, {1920, 1080}},
        {"large screen, pixel units", std::nullopt, 5, {3840, 2160}, std::nullopt, {3840, 2160}},
        {"large screen, reference units",
         std::nullopt,
         5,
         {3840, 2160},
         Vec2{1920, 1080},
         {1920, 1080}},
        {"wide screen widens the canvas",
         std::nullopt,
         5,
         {2400, 1080},
         Vec2{1920, 1080},
         {2400, 1080}},
        {"4:3 screen heightens the canvas",
         std::nullopt,
         5,
         {2048, 1536},
         Vec2{1920, 1080},
         {1920, 1440}},
        {"tall screen in pixel units", std::nullopt, 5, {1080, 2340}, std::nullopt, {1080, 2340}},
        {"tall reference widens the canvas",
         std::nullopt,
         5,
         {1920, 1080},
         Vec2{1920, 1920},
         {1920 * 1920 / 1080.0f, 1920}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        Vec3 center{0, 0, -10};
        if (c.camera) {
            GameObject* camera = GameObject::Create("Main Camera");
            camera->localPosition = *c.camera;
            camera->AddComponent<Camera>()->orthographicSize = c.halfHeight;
            center = *c.camera;
        }
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        if (c.reference) canvas->AddComponent<CanvasScaler>()->referenceResolution = *c.reference;
        engine.Step();

        // The test never sets sizeDelta on the canvas; the frame's layout writes it.
        ExpectNear(canvas->rect()->sizeDelta, c.canvasSize, c.name, 0.01f);
        Rect world = RectLayout::WorldRect(*canvas);
        // The 16:9 reference view, grown to the screen's shape.
        float shape = c.screen.x / c.screen.y;
        Vec2 half{c.halfHeight * std::max(shape, 16.0f / 9), c.halfHeight};
        // A screen narrower than 16:9 keeps the view's width and gains height. For 2048 x 1536 and
        // half height 5, half.x is 8.89 and half.y becomes 8.89 / 1.333 = 6.67. A wider screen is
        // handled by the max above: 2400 x 1080 gives half.x = 11.11.
        if (shape < 16.0f / 9) half.y = half.x / shape;
        ExpectNear(world.min, center.xy() - half, c.name);
        ExpectNear(world.max, center.xy() + half, c.name);
        // The canvas plane lies 100 units further along z than the camera, at 90 for a camera at
        // -10.
        EXPECT_FLOAT_EQ(canvas->position().z, center.z + 100) << c.name;
    }
}

TEST(RectLayout, ScreenPointsMapToTheViewGrownToTheScreen) {
    struct Case {
        const char* name;
        Vec2 screen;
        // x and y are pixels from the screen's lower-left corner; z is the distance from the
        // camera, so 10 reaches world z = 0 from a camera at -10.
        Vec3 point;
        Vec3 world;
    };
    const float w = 80.0f / 9; // half the view's width
    // On 1920 x 1440 the reference view takes the middle 1080 rows, leaving 180 above and below. A
    // pixel is 10 / 1080 world units, so the bottom row lies 1.67 below the view's edge at -5. On
    // 2400 x 1080 the spare 240 columns on either side work the same way.
    const Case cases[] = {
        {"centre", {1920, 1080}, {960, 540, 10}, {0, 0, 0}},
        {"corner", {1920, 1080}, {0, 0, 0}, {-w, -5, -10}},
        {"4:3: the reference view's bottom", {1920, 1440}, {960, 180, 0}, {0, -5, -10}},
        {"4:3: below the reference view",
         {1920, 1440},
         {960, 0, 0},
         {0, -5 - 10 * 180 / 1080.0f, -10}},
        {"wide: the reference view's left", {2400, 1080}, {240, 540, 0}, {-w, 0, -10}},
        {"wide: left of the reference view",
         {2400, 1080},
         {0, 540, 0},
         {-w - 10 * 240 / 1080.0f, 0, -10}},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        Screen::SetSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject* object = GameObject::Create("Main Camera");
        object->localPosition = {0, 0, -10};
        Camera* camera = object->AddComponent<Camera>();
        Vec3 world = camera->ScreenToWorldPoint(c.point);
        ExpectNear(world.xy(), c.world.xy(), c.name);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f) << c.name;
        // Mapping back must return the original point, which ties the two conversions to each
        // other; x and y are pixels again, hence the looser tolerance.
        Vec3 back = camera->WorldToScreenPoint(world);
        ExpectNear(back.xy(), c.point.xy(), c.name, 0.01f);
        EXPECT_NEAR(back.z, c.point.z, 1e-4f) << c.name;
    }
}

class Layout : public ::testing::Test {
protected:
    Layout() : ui(engine), canvas(ui.Canvas("Canvas")) {}

    // A child of the canvas anchored to its upper-right corner.
    GameObject* Corner(const char* name) {
        GameObject* object = GameObject::Create(name, canvas);
        RectTransform& rect = object->AddRect();
        // With the anchors and pivot in the same corner, anchoredPosition is the offset between
        // the two corners. On the 1920 x 1080 canvas the pivot lands at (960 - 40, 540 - 40) =
        // (920, 500) from the centre.
        rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
        rect.sizeDelta = {160, 160};
        rect.anchoredPosition = {-40, -40};
        return object;
    }

    // The order of these members matters: ui is built from engine, and canvas is created through
    // ui, so engine must be constructed first.
    TestEngine engine;
    UiScene ui;
    GameObject* canvas;
};

TEST_F(Layout, PositionIsTheWorldPointOfThePivot) {
    GameObject* corner = Corner("Corner");
    GameObject* inner = GameObject::Create("Inner", corner);
    UiScene::Place(*inner, {10, 20}, {30, 40});
    // Moving the pivot to the centre and the position to (20, 30) leaves the 20 x 20 rectangle
    // covering the same (10, 20) to (30, 40), but the reported position is now its centre.
    inner->rect()->pivot = {0.5f, 0.5f};
    inner->rect()->anchoredPosition = {20, 30};
    engine.Step();
    ExpectNear(corner->position().xy(), Vec2{920, 500} / unitsPerWorld, "corner");
    // The corner's rectangle starts 160 units left and below its pivot.
    ExpectNear(inner->position().xy(), (Vec2{920 - 160 + 20, 500 - 160 + 30}) / unitsPerWorld,
               "inner");
    Rect world = RectLayout::WorldRect(*corner);
    ExpectNear(world.min, Vec2{760, 340} / unitsPerWorld, "world rectangle");
}

TEST_F(Layout, CodeThatMovesTheTransformMovesTheRectangle) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> move;
        Vec2 anchoredPosition;
    };
    const Case cases[] = {
        {"world position",
         [](GameObject& o) {
             // One world unit is 108 canvas units, so moving by (-1, 0.5) changes the anchored
             // position by (-108, 54), from (-40, -40) to (-148, 14).
             o.SetPosition(o.position() + Vec3{-1, 0.5f, 0});
         },
         {-40 - unitsPerWorld, -40 + unitsPerWorld / 2}},
        {"local position", [](GameObject& o) { o.localPosition.y -= 100; }, {-40, -140}},
        {"anchored position",
         [](GameObject& o) {
             o.rect()->anchoredPosition = {-50, -60};
         },
         {-50, -60}},
    };
    for (const Case& c : cases) {
        GameObject* object = Corner(c.name);
        // The first layout must come before the move, since the position-based cases change the
        // place it computed.
        engine.Step();
        c.move(*object);
        // A second frame shows that the moved place holds and is not undone or applied twice.
        engine.Step(2);
        ExpectNear(object->rect()->anchoredPosition, c.anchoredPosition, c.name, 0.01f);
        // The anchor is the canvas's upper-right corner, 960 and 540 units from its centre.
        ExpectNear(object->position().xy(), (Vec2{960, 540} + c.anchoredPosition) / unitsPerWorld,
                   c.name);
    }
}

TEST_F(Layout, ReparentingKeepsTheWorldPointOrTheAnchoredValues) {
    GameObject* left = GameObject::Create("Left", canvas);
    UiScene::Place(*left, {0, 0}, {500, 500});
    GameObject* kept = Corner("Kept");
    GameObject* anchored = Corner("Anchored");
    engine.Step();
    Vec3 keptWorld = kept->position();
    // Passing true keeps the world point, so the anchored values have to change; passing false
    // keeps the anchored values, so the object moves to the same offset from the new parent's
    // corner.
    kept->SetParent(left, true);
    anchored->SetParent(left, false);
    engine.Step();
    ExpectNear(kept->position().xy(), keptWorld.xy(), "world position kept");
    ExpectNear(anchored->rect()->anchoredPosition, {-40, -40}, "anchored values kept");
    // Left's upper-right corner is (500, 500) from the canvas's lower-left corner; taking off the
    // 40-unit offset and then half the canvas gives (-500, -80) from the centre.
    ExpectNear(anchored->position().xy(), Vec2{500 - 40 - 960, 500 - 40 - 540} / unitsPerWorld,
               "anchored to the new parent's corner");
}

TEST_F(Layout, RectangleUnderAPlainObjectKeepsItsTransform) {
    GameObject* plain = GameObject::Create("World");
    GameObject* label = GameObject::Create("Label", plain);
    // The parent has no rectangle to anchor to, so this value must have no effect on the position;
    // localPosition alone decides it.
    label->AddRect().anchoredPosition = {500, 500};
    label->localPosition = {2, 3, 0};
    engine.Step();
    EXPECT_EQ(label->position(), (Vec3{2, 3, 0}));
}

TEST_F(Layout, ChildrenPlacedByALayoutGroupReturnToTheirCell) {
    GameObject* grid = GameObject::Create("Grid", canvas);
    UiScene::Place(*grid, {0, 0}, {400, 400});
    grid->AddComponent<GridLayoutGroup>();
    GameObject* cell = GameObject::Create("Cell", grid);
    cell->AddRect();
    engine.Step();
    Vec3 home = cell->position();
    // Unlike a free rectangle, which takes over a new position as its anchored one, a cell under a
    // layout group must be put back by the next frame.
    cell->SetPosition(home + Vec3{1, 1, 0});
    engine.Step();
    ExpectNear(cell->position().xy(), home.xy(), "cell");
}

TEST_F(Layout, ApplyPlacesNewObjectsAtOnce) {
    engine.Step();
    GameObject* corner = Corner("Late");
    // Created after the frame, the rectangle still has no offset from its parent, so both
    // positions are equal until Apply computes it.
    EXPECT_EQ(corner->position(), canvas->position()) << "not laid out yet";
    RectLayout::Apply(*corner);
    ExpectNear(corner->position().xy(), Vec2{920, 500} / unitsPerWorld, "after Apply");
}

} // namespace
