/*
 * Builds small scenes of canvases, items and colliders and checks what the physics queries return
 * for a point or a ray. The point tests make a new engine for each case, build the objects in it
 * and then query, while the ray test runs all its rays against one scene. Expected point results
 * follow the drawing order, topmost first, and expected ray results are the nearest collider with
 * its distance and hit point.
 */
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

using platform::BoxCollider2D;
using platform::Canvas;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::GameObject;
using platform::Physics2D;
using platform::Rigidbody2D;
using platform::Vec2;

namespace {

using Names = std::vector<std::string>;

// World units per UI unit: the 1080 units of the canvas span 10 world units.
constexpr float canvasScale = 10.0f / 1080.0f;

// A root canvas, scaled as the layout keeps it so that UI units map to world units.
GameObject* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent = nullptr,
                       bool overrideSorting = false) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddRect();
    // Only a root is scaled, because a nested canvas takes its parent's scale. Scaling it again
    // would shrink its items by another factor of 108.
    if (!parent) object->localScale = {canvasScale, canvasScale, 1};
    auto* canvas = object->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = overrideSorting;
    return object;
}

// A 200 x 200 UI item at a position in its parent's UI units, with a box of the same size.
GameObject* MakeItem(const std::string& name, GameObject* parent, Vec2 at = {}) {
    // With the default position, items centre on the world origin, so they all overlap at the
    // point that the drawing order test queries.
    GameObject* object = GameObject::Create(name, parent);
    object->AddRect().sizeDelta = {200, 200};
    object->localPosition = at;
    object->AddComponent<BoxCollider2D>()->size = {200, 200};
    return object;
}

// Keeps the order of the query result, so comparing the names also checks the order.
Names NamesOf(const std::vector<Collider2D*>& colliders) {
    Names names;
    for (Collider2D* collider : colliders)
        names.push_back(collider->name());
    return names;
}

// Turns UI units into world units for the queries: Ui(300, 0) is about (2.78, 0).
Vec2 Ui(float x, float y) {
    return Vec2{x, y} * canvasScale;
}

TEST(PointQuery, PicksTheOneDrawnOnTop) {
    struct Case {
        const char* name;
        std::function<void()> build;
        Names topMostFirst;
    };
    // Each list of expected names holds all the colliders its scene has at the origin, so a
    // missing or additional one fails as well as a wrong order.
    const Case cases[] = {
        {"later sibling on top",
         [] {
             GameObject* canvas = MakeCanvas("Canvas", 0);
             MakeItem("Back", canvas);
             MakeItem("Front", canvas);
         },
         {"Front", "Back"}},
        {"moved to the front of its siblings",
         [] {
             // Front is created last but moved before Back, so Back is now the later sibling and
             // lies on top.
             GameObject* canvas = MakeCanvas("Canvas", 0);
             MakeItem("Back", canvas);
             MakeItem("Front", canvas)->SetAsFirstSibling();
         },
         {"Back", "Front"}},
        {"child above its parent, below its parent's later sibling",
         [] {
             // The drawing order runs parent, children, next sibling: Back, Badge, Front. The
             // expected names are its reverse.
             GameObject* canvas = MakeCanvas("Canvas", 0);
             MakeItem("Badge", MakeItem("Back", canvas));
             MakeItem("Front", canvas);
         },
         {"Front", "Badge", "Back"}},
        {"higher canvas sorting order, though earlier",
         [] {
             MakeItem("High", MakeCanvas("Top", 10));
             MakeItem("Low", MakeCanvas("Bottom", 5));
         },
         {"High", "Low"}},
        {"nested canvas that overrides sorting forms its own layer",
         [] {
             // Popup counts with order 20, not with the 5 of the canvas around it, so it beats
             // High at 10, and Low at 5 comes last.
             GameObject* bottom = MakeCanvas("Bottom", 5);
             MakeItem("Popup", MakeCanvas("Overlay", 20, bottom, true));
             MakeItem("Low", bottom);
             MakeItem("High", MakeCanvas("Top", 10));
         },
         {"Popup", "High", "Low"}},
        {"nested canvas that does not override draws with its parent",
         [] {
             // The 20 of the nested canvas has no effect without the override. Inner and Low both
             // belong to order 5, below High at 10, and Low wins over Inner as the later sibling
             // of the nested canvas.
             GameObject* bottom = MakeCanvas("Bottom", 5);
             MakeItem("Inner", MakeCanvas("Nested", 20, bottom));
             MakeItem("Low", bottom);
             MakeItem("High", MakeCanvas("Top", 10));
         },
         {"High", "Low", "Inner"}},
        {"world object below a canvas of higher order",
         [] {
             MakeItem("Ui", MakeCanvas("Canvas", 1));
             GameObject::Create("Cauldron")->AddComponent<CircleCollider2D>();
         },
         {"Ui", "Cauldron"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine has to exist before build creates objects, and it lasts for this one case.
        TestEngine engine;
        c.build();
        EXPECT_EQ(NamesOf(Physics2D::OverlapPointAll({})), c.topMostFirst);
        Collider2D* top = Physics2D::OverlapPoint({});
        // Stops the test on null, because the next check dereferences top.
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->name(), c.topMostFirst.front());
        platform::RaycastHit2D hit = Physics2D::Raycast({}, {});
        EXPECT_EQ(hit.collider, top) << "a zero-length ray is the point query";
    }
}

TEST(PointQuery, FindsOnlyCollidersInTheWorldWhereThePointIsInside) {
    struct Case {
        const char* name;
        std::function<void(GameObject& item)> change;
        Vec2 point;
        bool found;
    };
    auto nothing = [](GameObject&) {};
    // The item is centred at x = 300 and reaches 100 units each way, so it covers x from 200 to
    // 400 and y from -100 to 100. Turned by 45 degrees, its corner reaches 300 + 141 = 441 on the
    // x axis, so 430 is inside only because of the turn. The later cases query the centre, where
    // only the state of the object, body or collider can decide.
    const Case cases[] = {
        {"centre", nothing, Ui(300, 0), true},
        {"just inside the edge, in UI units", nothing, Ui(399, 99), true},
        {"just outside", nothing, Ui(401, 0), false},
        {"turned, inside by its corner", [](GameObject& item) { item.localRotation = 45; },
         Ui(430, 0), true},
        {"on a simulated body", [](GameObject& item) { item.AddComponent<Rigidbody2D>(); },
         Ui(300, 0), true},
        {"on a body not simulated",
         [](GameObject& item) { item.AddComponent<Rigidbody2D>()->simulated = false; }, Ui(300, 0),
         false},
        {"collider disabled",
         [](GameObject& item) { item.GetComponent<Collider2D>()->SetEnabled(false); }, Ui(300, 0),
         false},
        {"object inactive", [](GameObject& item) { item.SetActive(false); }, Ui(300, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEngine engine;
        GameObject* item = MakeItem("Item", MakeCanvas("Canvas", 0), {300, 0});
        c.change(*item);
        // The query follows the change directly, with no explicit physics step between, so it has
        // to see the new state by itself.
        Collider2D* found = Physics2D::OverlapPoint(c.point);
        EXPECT_EQ(found, c.found ? item->GetComponent<Collider2D>() : nullptr);
    }
}

TEST(Raycast, HitsTheNearestAlongTheRay) {
    TestEngine engine;
    GameObject::Create("Near")->localPosition = {3, 0, 0};
    GameObject::Create("Far")->localPosition = {6, 0, 0};
    GameObject::Create("Round")->localPosition = {0, 4, 0};
    // The boxes keep their default size. The expected distance of 2.5 to Near at x = 3 relies on
    // that size being 1.
    for (const char* name : {"Near", "Far"})
        GameObject::FindInScenes(name)->AddComponent<BoxCollider2D>();
    GameObject::FindInScenes("Round")->AddComponent<CircleCollider2D>()->radius = 1;
    // A null hit means that nothing may be found, and hitDistance is then not checked.
    struct Case {
        const char* name;
        Vec2 origin;
        Vec2 direction;
        float distance;
        const char* hit;
        float hitDistance;
    };
    const float far = std::numeric_limits<float>::infinity();
    // Distances are in world units whatever the length of the direction, so {1, 0} and {10, 0}
    // both reach Near at 2.5, and a limit of 2 falls short of it. A ray starting inside a box hits
    // that box at distance 0. The last two rays miss the circle of radius 1 around (0, 4): one
    // starts at y = 6, above its top at 5, the other runs along x = 1.1.
    const Case cases[] = {
        {"zero length inside a box", {3.2f, 0.1f}, {}, far, "Near", 0},
        {"zero length on empty ground", {}, {}, far, nullptr, 0},
        {"along x to the first box", {}, {1, 0}, far, "Near", 2.5f},
        {"direction of any length", {}, {10, 0}, far, "Near", 2.5f},
        {"too short to reach", {}, {1, 0}, 2, nullptr, 0},
        {"pointing away", {}, {-1, 0}, far, nullptr, 0},
        {"up to the circle", {}, {0, 1}, far, "Round", 3},
        {"from inside a box", {6, 0}, {-1, 0}, far, "Far", 0},
        {"beyond the circle, going on", {0, 6}, {0, 1}, far, nullptr, 0},
        {"passing beside the circle", {1.1f, 0}, {0, 1}, far, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance);
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        // Must hold before the collider is dereferenced below.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->name(), c.hit);
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-5f);
        // The hit point is the origin plus the unit direction times the distance: {10, 0} becomes
        // {1, 0}, which gives (2.5, 0). A zero direction cannot be normalised, so the expected
        // point is then the origin itself.
        Vec2 expected =
            c.origin + (c.direction.Length() > 0 ? c.direction / c.direction.Length() : Vec2{}) *
                           c.hitDistance;
        EXPECT_NEAR(hit.point.x, expected.x, 1e-5f);
        EXPECT_NEAR(hit.point.y, expected.y, 1e-5f);
    }
}

} // namespace
