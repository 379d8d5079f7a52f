/*
 * Checks the list of draw calls built from a scene, and the triangles that fill a picture, without
 * drawing any pixels. The fixture loads a scene, lets the test change it, steps the engine once
 * and returns the finished list. Tests then compare the order of the calls, their clips, their
 * raster sizes or their vertices. The FillMesh tests need no engine: they append triangles for a
 * known quad and measure them.
 */
#include "platform/render/FillMesh.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawOrder.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Names follow the order of the calls, first drawn first. An object with several calls is named
// once for each.
std::vector<std::string> DrawnNames(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawList::Call& call : list.calls)
        names.push_back(call.object->name());
    return names;
}

class Drawing : public ::testing::Test {
protected:
    // The picture is written before any test loads a scene, since nearly every scene here refers
    // to it as Dot.
    Drawing() { engine.WriteFile("resources/Dot.svg", "<svg width=\"8\" height=\"8\"></svg>"); }

    // The change runs between loading and the step, so it can alter objects that exist already and
    // the list still reflects it. Being a plain function pointer, it takes only lambdas without
    // captures, which is why the one below looks its objects up by path.
    DrawList Build(
        const std::string& yaml, void (*change)() = [] {}) {
        engine.LoadScene("Scene", yaml);
        change();
        engine.Step();
        DrawList list;
        engine->rendering().Build(list);
        return list;
    }

    TestEngine engine;
};

TEST_F(Drawing, LayersBySortingOrderThenDepthFirstAsHitTestingRanks) {
    DrawList list = Build(R"(version: 1
objects:
  - name: Front
    components: [{type: Canvas, sortingOrder: 3}]
    children:
      - {name: F1, components: [{type: Image, picture: Dot}]}
  - name: Back
    components: [{type: Canvas, sortingOrder: -2}]
    children:
      - name: B1
        components: [{type: Image, picture: Dot}]
        children:
          - {name: B1a, components: [{type: Image, picture: Dot}]}
          - name: Own
            components: [{type: Canvas, overrideSorting: true, sortingOrder: 7}, {type: Image, picture: Dot}]
            children:
              - {name: Own1, components: [{type: Image, picture: Dot}]}
          - name: Along
            components: [{type: Canvas, sortingOrder: 99}, {type: Image, picture: Dot}]
      - {name: B2, components: [{type: Image, picture: Dot}]}
  - name: Middle
    components: [{type: Canvas}, {type: Image, picture: Dot}]
)");
    // The canvases come in the order -2, none given, 3, 7. Own overrides sorting, so it leaves its
    // place under B1 and goes last with its child. Along has 99 but no override, so it stays
    // between B1a and B2.
    EXPECT_EQ(DrawnNames(list), (std::vector<std::string>{"B1", "B1a", "Along", "B2", "Middle",
                                                          "F1", "Own", "Own1"}));
    // Compares each call with all later ones. If an earlier object ranked above a later one for
    // hits, a click would reach something that is covered on screen.
    for (size_t i = 0; i < list.calls.size(); ++i)
        for (size_t j = i + 1; j < list.calls.size(); ++j)
            EXPECT_FALSE(DrawOrder::DrawnAbove(*list.calls[i].object, *list.calls[j].object))
                << list.calls[i].object->name() << " is hit above " << list.calls[j].object->name()
                << " but drawn below it";
}

TEST_F(Drawing, OnlyWhatCanBeSeenIsDrawn) {
    // Each object except Seen and NoPicture has its own reason to stay out. Loose has no canvas
    // above it, Clear has zero alpha, Unfilled shows none of its picture, Flat has no width, and
    // Away lies 5000 units to the side, beyond the screen's edge.
    DrawList list = Build(
        R"(version: 1
objects:
  - name: Loose
    rect: {size: [100, 100]}
    components: [{type: Image, picture: Dot}]
  - name: Canvas
    components: [{type: Canvas}]
    children:
      - {name: Seen, components: [{type: Image, picture: Dot}]}
      - name: Inactive
        active: false
        components: [{type: Image, picture: Dot}]
      - name: UnderInactive
        active: false
        children: [{name: Child, components: [{type: Image, picture: Dot}]}]
      - {name: Disabled, components: [{type: Image, picture: Dot}]}
      - {name: Clear, components: [{type: Image, picture: Dot, color: "#FFFFFF00"}]}
      - {name: NoPicture, components: [{type: Image, color: "#10204080"}]}
      - {name: HitArea, components: [{type: RaycastTarget}]}
      - {name: NoText, components: [{type: Text}]}
      - {name: Unfilled, components: [{type: Image, picture: Dot, fillMethod: Horizontal, fillAmount: 0}]}
      - {name: Flat, rect: {size: [0, 100]}, components: [{type: Image, picture: Dot}]}
      - {name: Away, rect: {pos: [5000, 0]}, components: [{type: Image, picture: Dot}]}
      - name: HiddenCanvas
        components: [{type: Canvas, overrideSorting: true}]
        children: [{name: InIt, components: [{type: Image, picture: Dot}]}]
)",
        [] {
            // These two are switched off in code after loading. InIt is itself enabled and must
            // vanish because the canvas above it is disabled.
            GameObject::FindInScenes("Canvas/Disabled")->GetComponent<Image>()->SetEnabled(false);
            GameObject::FindInScenes("Canvas/HiddenCanvas")
                ->GetComponent<Canvas>()
                ->SetEnabled(false);
        });
    EXPECT_EQ(DrawnNames(list), (std::vector<std::string>{"Seen", "NoPicture"}))
        << "an image without a picture is a plain rectangle of its colour";
}

TEST_F(Drawing, PicturesAndTextsAreRasterisedAtTheSizeTheyAreDrawn) {
    struct Case {
        const char* name;
        int width;
        int height;
        int pictureWidth;
        int pixelSize;
        int outline;
    };
    // In the last case the width allows a scale of 960 / 1920 = 0.5 and the height 1000 / 1080,
    // about 0.93. The smaller one counts, so the sizes equal those of the half size case.
    const Case cases[] = {
        {"reference size", 1920, 1080, 400, 60, 6},
        {"half size", 960, 540, 200, 30, 3},
        {"taller, at half size", 960, 1000, 200, 30, 3},
    };
    for (const Case& c : cases) {
        // The size is set before the scene is built, because the canvas scale the list depends on
        // comes from it.
        Screen::SetSize(c.width, c.height);
        DrawList list = Build(R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - {name: Picture, rect: {size: [400, 100]}, components: [{type: Image, picture: Dot}]}
      - name: Title
        rect: {size: [800, 200]}
        components: [{type: Text, text: Hello, fontSize: 60}, {type: Outline, width: 6}]
)");
        // One call for the picture and two for the title: the outline first, then the letters over
        // it. Each is a rectangle of two triangles, so six vertices.
        ASSERT_EQ(list.calls.size(), 3u) << c.name;
        for (const DrawList::Call& call : list.calls)
            EXPECT_EQ(call.vertexCount, 6) << c.name;
        EXPECT_EQ(list.calls[0].rasterWidth, c.pictureWidth) << c.name;
        // The rectangle is 400 by 100, so the height is a quarter of the width at any scale.
        EXPECT_EQ(list.calls[0].rasterHeight, c.pictureWidth / 4) << c.name;
        // std::get throws if the call holds something other than a text block, which fails the
        // test too.
        auto& ring = std::get<DrawList::TextBlock>(list.calls[1].source);
        auto& letters = std::get<DrawList::TextBlock>(list.calls[2].source);
        EXPECT_EQ(ring.pixelSize, c.pixelSize) << c.name;
        EXPECT_EQ(ring.outline, c.outline) << c.name;
        EXPECT_EQ(letters.pixelSize, c.pixelSize) << c.name;
        EXPECT_EQ(letters.outline, 0) << c.name;
        // The text is rasterised for its whole rectangle, 800 units wide, twice the picture's 400.
        EXPECT_EQ(list.calls[2].rasterWidth, c.pictureWidth * 2) << c.name;
    }
}

TEST_F(Drawing, ScrollViewClipsWhatLiesInItsViewport) {
    DrawList list = Build(R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Scroll
        rect: {size: [400, 400]}
        components: [{type: Image, picture: Dot}, {type: ScrollRect, content: Scroll/View/Column, viewport: Scroll/View}]
        children:
          - name: View
            rect: {size: [200, 300], pos: [100, 0]}
            components: [{type: Image, picture: Dot}]
            children:
              - name: Column
                rect: {size: [200, 2000]}
                components: [{type: Image, picture: Dot}]
          - {name: Bar, rect: {size: [20, 400], pos: [-190, 0]}, components: [{type: Image, picture: Dot}]}
)");
    const PixelRect whole{0, 0, 1920, 1080};
    // The centre of View is at 960 + 100 across and 540 down. Taking off half its size, 100 and
    // 150, gives the corner (960, 390).
    const PixelRect view{960 + 100 - 100, 540 - 150, 200, 300};
    ASSERT_EQ(DrawnNames(list), (std::vector<std::string>{"Scroll", "View", "Column", "Bar"}));
    // Only Column, which lies inside the viewport object, is clipped. View keeps the whole screen,
    // and so does Bar, a sibling of View that would disappear if it were clipped to it.
    EXPECT_EQ(list.calls[0].clip, whole);
    EXPECT_EQ(list.calls[1].clip, whole);
    EXPECT_EQ(list.calls[2].clip, view);
    EXPECT_EQ(list.calls[3].clip, whole);
}

// Sums half the cross product of two sides of each triangle. The absolute value keeps triangles of
// opposite winding from cancelling out, so overlapping ones make the sum too large.
double Area(const std::vector<DrawList::Vertex>& vertices) {
    double area = 0;
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vec2 a = vertices[i + 1].position - vertices[i].position;
        Vec2 b = vertices[i + 2].position - vertices[i].position;
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

TEST(FillMesh, CoversTheFilledShareAndMapsThePictureOntoIt) {
    struct Case {
        Image::FillMethod method;
        float amount;
        double share;
    };
    // Simple ignores the amount, and an amount of 2 counts as a full picture.
    const Case cases[] = {
        {Image::FillMethod::Simple, 0.3f, 1},
        {Image::FillMethod::Horizontal, 0.3f, 0.3},
        {Image::FillMethod::Vertical, 0.75f, 0.75},
        {Image::FillMethod::Horizontal, 2, 1},
        // The radial fill goes by angle; each eighth of a turn covers an eighth of the square.
        {Image::FillMethod::Radial, 0.125f, 0.125},
        {Image::FillMethod::Radial, 0.625f, 0.625},
        {Image::FillMethod::Radial, 1, 1},
        {Image::FillMethod::Radial, 0, 0},
    };
    // 100 pixels square, drawn from (10, 110) on the output, rows counting down.
    const Quad quad{{10, 110}, {100, 0}, {0, -100}};
    for (const Case& c : cases) {
        std::vector<DrawList::Vertex> vertices;
        FillMesh::Append(quad, c.method, c.amount, {}, vertices);
        EXPECT_NEAR(Area(vertices), c.share * 100 * 100, 1e-2)
            << static_cast<int>(c.method) << " " << c.amount;
        for (const DrawList::Vertex& vertex : vertices) {
            // Position and picture coordinates must agree at every corner, so a partial fill crops
            // the picture and doesn't squeeze it. Filled to 0.3 horizontally, the right edge lies
            // at x 40 with a u of 0.3. A v of 0 is the top row, at y 10.
            EXPECT_NEAR(vertex.position.x, 10 + vertex.uv.x * 100, 1e-3);
            EXPECT_NEAR(vertex.position.y, 10 + vertex.uv.y * 100, 1e-3);
        }
    }
}

TEST(FillMesh, RadialFillTurnsClockwiseFromTheTop) {
    const Quad quad{{0, 100}, {100, 0}, {0, -100}};
    std::vector<DrawList::Vertex> quarter;
    FillMesh::Append(quad, Image::FillMethod::Radial, 0.25f, {}, quarter);
    // The loop below would pass without checking anything if no vertices came out.
    ASSERT_FALSE(quarter.empty());
    for (const DrawList::Vertex& vertex : quarter) {
        // The centre is (50, 50) and y grows downwards, so a quarter turn from the top stays in
        // the upper right.
        EXPECT_GE(vertex.position.x, 50 - 1e-3);
        EXPECT_LE(vertex.position.y, 50 + 1e-3);
    }
    // A tenth of a turn ends on the top edge, 36 degrees right of the top.
    std::vector<DrawList::Vertex> tenth;
    FillMesh::Append(quad, Image::FillMethod::Radial, 0.1f, {}, tenth);
    ASSERT_FALSE(tenth.empty());
    // The tangent of 36 degrees is about 0.727, which puts the end at x 86.3. The check relies on
    // the last vertex being the point where the sweep stops.
    EXPECT_NEAR(tenth.back().position.x, 50 + 50 * std::tan(36 * std::numbers::pi / 180), 1e-3);
    EXPECT_NEAR(tenth.back().position.y, 0, 1e-3);
}

} // namespace

namespace {

// A square picture kept in shape: inside a wide rectangle, or covering all of it and spilling
// over above and below; the screen is at the reference size, so canvas units are pixels.
TEST_F(Drawing, KeptShapeFitsInsideOrCoversTheRectangle) {
    struct Case {
        const char* field;
        float width;
        float height;
    };
    // A square in a 400 by 100 rectangle takes the shorter side to fit inside and the longer one
    // to cover it.
    const Case cases[] = {{"preserveAspect", 100, 100}, {"cover", 400, 400}};
    for (const Case& c : cases) {
        DrawList list = Build(std::string(R"(version: 1
objects:
  - name: Canvas
    components: [{type: Canvas}, {type: CanvasScaler}]
    children:
      - name: Picture
        rect: {size: [400, 100]}
        components: [{type: Image, picture: Dot, )") +
                              c.field + ": true}]\n");
        ASSERT_EQ(list.calls.size(), 1u) << c.field;
        // The limits start far outside the screen, so the first vertex replaces all four.
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (int i = 0; i < list.calls[0].vertexCount; ++i) {
            // The vertices of all calls share one array, and a call finds its own from firstVertex
            // on.
            Vec2 at = list.vertices[list.calls[0].firstVertex + i].position;
            left = std::min(left, at.x);
            right = std::max(right, at.x);
            top = std::min(top, at.y);
            bottom = std::max(bottom, at.y);
        }
        EXPECT_FLOAT_EQ(right - left, c.width) << c.field;
        EXPECT_FLOAT_EQ(bottom - top, c.height) << c.field;
        // The shape is kept around the middle of the rectangle: the covering square runs from y
        // 340 to 740.
        EXPECT_FLOAT_EQ((left + right) / 2, 960) << c.field;
        EXPECT_FLOAT_EQ((top + bottom) / 2, 540) << c.field;
    }
}

} // namespace
