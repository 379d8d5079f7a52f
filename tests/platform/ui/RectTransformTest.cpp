/*
 * Checks the arithmetic of RectTransform alone, with no engine or objects: a rectangle is computed
 * from anchors, pivot, size and position inside one fixed parent. The same settings are read back
 * in several ways, as a rectangle in the parent, as the pivot's point and as a rectangle around
 * the pivot. Two further tests go the other way, from wanted corners or a wanted pivot point to
 * the stored values.
 */
#include "platform/objects/RectTransform.h"

#include <gtest/gtest.h>

using platform::Rect;
using platform::RectTransform;
using platform::Vec2;

namespace {

// A parent 400 x 200 units around its centred pivot.
const Rect parent{{-200, -100}, {200, 100}};

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(RectTransform, AnchorsPivotSizeAndPositionGiveTheRectangleInTheParent) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, size, pos;
        Rect expected;
    };
    // For the top-right case the anchor is (200, 100), the offset of -40 puts the pivot at (160,
    // 60), and the size of 160 extends left and down to (0, -100). Where the anchors are apart,
    // the size is added to their span: 400 - 20 = 380 wide, from -190 to 190.
    const Case cases[] = {
        {"centred default",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 100},
         {0, 0},
         {{-50, -50}, {50, 50}}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, parent},
        {"top-right corner, pivot at the corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {160, 160},
         {-40, -40},
         {{0, -100}, {160, 60}}},
        {"bottom-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {50, 20},
         {10, 10},
         {{-190, -90}, {-140, -70}}},
        {"stretched across, narrower by 20",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {-20, 30},
         {0, 5},
         {{-190, -10}, {190, 20}}},
        {"pivot off centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.25f, 0.75f},
         {100, 40},
         {0, 0},
         {{-25, -30}, {75, 10}}},
    };
    for (const Case& c : cases) {
        RectTransform rect;
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.sizeDelta = c.size;
        rect.anchoredPosition = c.pos;
        Rect got = rect.RectIn(parent);
        ExpectNear(got.min, c.expected.min, c.name);
        ExpectNear(got.max, c.expected.max, c.name);
        // The pivot is derived from the expected rectangle, not from RectIn's result, so PivotIn
        // is checked on its own. LocalRect must be the same rectangle measured from that point.
        Vec2 pivotPoint = c.expected.min + platform::Scaled(c.expected.size(), c.pivot);
        ExpectNear(rect.PivotIn(parent), pivotPoint, c.name);
        Rect local = rect.LocalRect(parent);
        ExpectNear(local.min, c.expected.min - pivotPoint, c.name);
    }
}

TEST(RectTransform, SettingOneCornerOffsetKeepsTheOtherCorner) {
    // A change of one corner alters both size and anchored position, by amounts that depend on the
    // pivot, so several pivots are tried.
    for (Vec2 pivot : {Vec2{0.5f, 0.5f}, Vec2{0, 1}, Vec2{0.2f, 0.9f}}) {
        RectTransform rect;
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.pivot = pivot;
        rect.SetOffsetMin({10, 20});
        rect.SetOffsetMax({-30, -40});
        ExpectNear(rect.offsetMin(), {10, 20}, "offsetMin");
        ExpectNear(rect.offsetMax(), {-30, -40}, "offsetMax");
        // The offsets count from the parent's corners: -200 + 10 = -190 and -100 + 20 = -80, then
        // 200 - 30 = 170 and 100 - 40 = 60.
        Rect got = rect.RectIn(parent);
        ExpectNear(got.min, {-190, -80}, "lower-left corner");
        ExpectNear(got.max, {170, 60}, "upper-right corner");
    }
}

TEST(RectTransform, AnchoredPositionForPutsThePivotAtThePoint) {
    RectTransform rect;
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.3f, 0.6f};
    rect.sizeDelta = {-50, 40};
    // The result depends on the anchors and pivot, so they are set beforehand. Vertically the
    // anchors meet at 100, which makes y = -34 - 100 = -134.
    rect.anchoredPosition = rect.AnchoredPositionFor({12, -34}, parent);
    ExpectNear(rect.PivotIn(parent), {12, -34}, "pivot");
}

} // namespace
