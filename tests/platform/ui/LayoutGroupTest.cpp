/*
 * Checks where grid, row and column groups put their children and what size they leave them. The
 * fixture builds a group of 400 x 300 units with children of given sizes, a test sets the group's
 * options, and Placed steps the engine once so that the layout runs before corners are read.
 * Corners are measured right and down from the group's upper-left corner, while the rectangles
 * themselves have y pointing up. Tests with several cases build a new group for each and destroy
 * the old one.
 */
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiScene.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

using Corners = std::vector<Vec2>;

// A group 400 x 300 units on a canvas, with children of the given sizes.
class Groups : public ::testing::Test {
protected:
    // The members are built in the order they are declared, so engine must stay before ui, and ui
    // before canvas.
    Groups() : ui(engine), canvas(ui.Canvas("Canvas")) {}

    template <class G>
    G* Group(const std::vector<Vec2>& childSizes) {
        group = GameObject::Create("Group", canvas);
        UiScene::Place(*group, {100, 100}, {500, 400});
        group->rect()->pivot = {0.5f, 0.5f};
        // The middle of the rectangle from 100, 100 to 500, 400, so the group stays in place
        // though its pivot is now its centre.
        group->rect()->anchoredPosition = {300, 250};
        for (size_t i = 0; i < childSizes.size(); ++i) {
            GameObject* child = GameObject::Create("Child" + std::to_string(i), group);
            RectTransform& rect = child->AddRect();
            rect.sizeDelta = childSizes[i];
            // Off centre on purpose: a layout that took the pivot to be in the middle would put
            // the corners in the wrong place.
            rect.pivot = {0.3f, 0.7f};
        }
        // Added last, when the children already exist.
        return group->AddComponent<G>();
    }

    // Each active child's upper-left corner, measured right and down from the group's.
    Corners Placed() {
        engine.Step();
        Rect area = RectLayout::LocalRect(*group);
        Corners corners;
        for (auto& child : group->children()) {
            if (!child->activeSelf()) continue;
            Rect rect = RectLayout::RectInParent(*child);
            // Both rectangles are in the group's own space. With the pivot in the middle it
            // reaches from -200, -150 to 200, 150, so a child whose left edge is at -90 and top at
            // 40 gives 110, 110.
            corners.push_back({rect.min.x - area.min.x, area.max.y - rect.max.y});
        }
        return corners;
    }

    TestEngine engine;
    UiScene ui;
    GameObject* canvas;
    GameObject* group = nullptr;
};

void ExpectCorners(const Corners& actual, const Corners& expected, const std::string& name) {
    // Stops this function before the loop can read past the shorter list; the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size()) << name;
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << name << ", child " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3f) << name << ", child " << i;
    }
}

TEST_F(Groups, GridFillsCellsFromTheStartCorner) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        std::function<void(G&)> set;
        Corners expected;
    };
    // Cells are 100 x 100 with gaps of 10. Three columns take 320 of the 400 units and a fourth
    // would need 430, so three fit. The fixed cases leave the number of columns or rows at its
    // default of two. A start corner changes the order within the block, not the block's place:
    // from the lower right, the first child is at 110, 220.
    const Case cases[] = {
        {"as many columns as fit", [](G&) {}, {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
        {"two fixed columns",
         [](G& g) { g.constraint = G::Constraint::FixedColumnCount; },
         {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
        {"two fixed columns from the lower right",
         [](G& g) {
             g.constraint = G::Constraint::FixedColumnCount;
             g.startCorner = G::Corner::LowerRight;
         },
         {{110, 220}, {0, 220}, {110, 110}, {0, 110}, {110, 0}}},
        {"from the upper right",
         [](G& g) { g.startCorner = G::Corner::UpperRight; },
         {{220, 0}, {110, 0}, {0, 0}, {220, 110}, {110, 110}}},
        {"two fixed rows filled down first",
         [](G& g) {
             g.constraint = G::Constraint::FixedRowCount;
             g.startAxis = G::Axis::Vertical;
         },
         {{0, 0}, {0, 110}, {110, 0}, {110, 110}, {220, 0}}},
        {"padding and centred block",
         [](G& g) {
             g.constraint = G::Constraint::FixedColumnCount;
             // Padding leaves 380 x 270 for a block of 210 x 320. Across, 20 + (380 - 210) / 2
             // gives 105. Down, the block is too tall, so 30 + (270 - 320) / 2 gives 5 and it
             // reaches into the top padding.
             g.padding.left = 20;
             g.padding.top = 30;
             g.childAlignment = TextAnchor::MiddleCenter;
         },
         {{105, 5}, {215, 5}, {105, 115}, {215, 115}, {105, 225}}},
    };
    for (const Case& c : cases) {
        auto* grid = Group<G>({{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}});
        grid->spacing = {10, 10};
        c.set(*grid);
        ExpectCorners(Placed(), c.expected, c.name);
        // The children began as 1 x 1, so this shows that a grid forces its cell size on them.
        for (auto& child : group->children())
            EXPECT_EQ(child->rect()->sizeDelta, (Vec2{100, 100})) << c.name;
        Object::Destroy(group);
    }
}

TEST_F(Groups, InactiveChildrenGiveUpTheirCell) {
    auto* grid = Group<GridLayoutGroup>({{1, 1}, {1, 1}, {1, 1}});
    grid->spacing = {10, 10};
    group->GetChild(0)->SetActive(false);
    // The second and third child move up into the first two cells, leaving no gap for the inactive
    // one.
    ExpectCorners(Placed(), {{0, 0}, {110, 0}}, "two active children");
}

TEST_F(Groups, DisabledGroupLeavesChildrenWhereTheyAre) {
    auto* grid = Group<GridLayoutGroup>({{30, 40}});
    grid->SetEnabled(false);
    engine.Step();
    // A working grid would have made the child 100 x 100.
    EXPECT_EQ(group->GetChild(0)->rect()->sizeDelta, (Vec2{30, 40}));
    EXPECT_EQ(group->GetChild(0)->rect()->anchorMin, (Vec2{0.5f, 0.5f}));
}

TEST_F(Groups, LinearGroupsLineUpChildrenOfTheirOwnSize) {
    const std::vector<Vec2> sizes{{100, 50}, {150, 60}, {80, 40}};
    struct Case {
        const char* name;
        bool vertical;
        std::function<void(LinearLayoutGroup&)> set;
        Corners expected;
    };
    // Along its line a group adds sizes and gaps, so the default column starts children at 0, 50 +
    // 10 = 60 and 60 + 60 + 10 = 130. Across the line each child is aligned by its own size: at
    // the lower right, widths of 100, 150 and 80 start at 300, 250 and 320.
    const Case cases[] = {
        {"column from the top left", true, [](LinearLayoutGroup&) {}, {{0, 0}, {0, 60}, {0, 130}}},
        {"column centred within padding",
         true,
         [](LinearLayoutGroup& g) {
             // Padding leaves 380 x 290, and the column is 170 tall with its gaps. It starts at 10
             // + (290 - 170) / 2 = 70, and the first child, 100 wide, at 20 + (380 - 100) / 2 =
             // 160.
             g.padding.left = 20;
             g.padding.top = 10;
             g.childAlignment = TextAnchor::MiddleCenter;
         },
         {{160, 70}, {135, 130}, {170, 200}}},
        {"column at the lower right",
         true,
         [](LinearLayoutGroup& g) { g.childAlignment = TextAnchor::LowerRight; },
         {{300, 130}, {250, 190}, {320, 260}}},
        {"row from the top left", false, [](LinearLayoutGroup&) {}, {{0, 0}, {110, 0}, {270, 0}}},
        {"row at the bottom centre",
         false,
         [](LinearLayoutGroup& g) { g.childAlignment = TextAnchor::LowerCenter; },
         {{25, 250}, {135, 240}, {295, 260}}},
    };
    for (const Case& c : cases) {
        // The two branches have unrelated pointer types, so one is cast to the shared base and the
        // other converts to it.
        LinearLayoutGroup* linear =
            c.vertical ? static_cast<LinearLayoutGroup*>(Group<VerticalLayoutGroup>(sizes))
                       : Group<HorizontalLayoutGroup>(sizes);
        linear->spacing = 10;
        c.set(*linear);
        ExpectCorners(Placed(), c.expected, c.name);
        for (size_t i = 0; i < sizes.size(); ++i)
            EXPECT_EQ(group->GetChild(static_cast<int>(i))->rect()->sizeDelta, sizes[i]) << c.name;
        Object::Destroy(group);
    }
}

TEST_F(Groups, NestedGroupArrangesWithinTheCellItWasGiven) {
    auto* column = Group<VerticalLayoutGroup>({{200, 100}});
    column->childAlignment = TextAnchor::UpperRight;
    GameObject* inner = group->GetChild(0);
    inner->AddComponent<HorizontalLayoutGroup>()->childAlignment = TextAnchor::MiddleRight;
    GameObject* leaf = GameObject::Create("Leaf", inner);
    leaf->AddRect().sizeDelta = {50, 20};
    // One step has to settle both levels, the column first and then the row inside the place it
    // was given.
    engine.Step();
    // The inner row sits at the group's right edge; its child at the row's right, mid-height.
    Rect world = RectLayout::WorldRect(*leaf);
    Rect groupWorld = RectLayout::WorldRect(*group);
    EXPECT_NEAR(world.max.x, groupWorld.max.x, 1e-4f);
    // The leaf is 20 tall in a row of 100, which leaves (100 - 20) / 2 = 40 canvas units above it.
    // Dividing by 108 turns them into world units.
    EXPECT_NEAR(groupWorld.max.y - world.max.y, 40 / 108.0f, 1e-4f);
}

} // namespace
