/*
 * Loads a canvas with a row of children and a point at the scene root, then checks where the point
 * comes to rest in x and y. Each test hands the point's settings to Load, which adds the parent
 * path and runs two steps before anything is read. Where a child should be followed, the expected
 * place is worked out from its laid-out rectangle, so it holds at whatever scale the canvas takes.
 */
#include "tutorial/TutorialPoint.h"

#include "platform/math/Vec2.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectLayout.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using build::Map;
using platform::GameObject;
using platform::Vec2;

namespace {

class TutorialPointTest : public GameTest {
protected:
    // A canvas with a holder of three children, A at the left, B in the middle (its pivot in its
    // lower-left corner), C at the right, and the point at the root.
    void Load(Map point) {
        build::Object canvas("Canvas");
        canvas.Add(build::Component("Canvas"))
            .Add(build::Component("CanvasScaler"))
            .Add(build::Object("Holder", {{"rect", Map{{"size", {1200, 400}}}}})
                     .Add(Child("A", {-400, 0}))
                     .Add(build::Object("B", {{"rect", Map{{"pivot", {0, 0}},
                                                           {"pos", Vec2{-100, -50}},
                                                           {"size", {200, 100}}}}}))
                     .Add(Child("C", {400, 0})));
        build::Object camera("Main Camera", {{"transform", Map{{"position", {0, 0, -10}}}}});
        camera.Add(build::Component("Camera", {{"orthographicSize", 5}}));
        // All cases look for children of the same holder, so they give only the settings that
        // choose the child.
        point.Set("parent", "/Canvas/Holder");
        // The point begins at (9, 9), the place StaysPutWithNothingToFollow expects to find it in
        // afterwards.
        build::Object hint("Point", {{"transform", Map{{"position", {9, 9, 0}}}}});
        hint.Add(build::Component("TutorialPoint", point));
        engine.LoadScene("Lab", build::SceneFile({camera, canvas, hint}));
        engine.Step(2);
    }
    static build::Object Child(const std::string& name, Vec2 pos) {
        return build::Object(name, {{"rect", Map{{"pos", pos}, {"size", {100, 100}}}}});
    }
    // Takes the centre of the world rectangle, since an object's position is its pivot. B has its
    // pivot at (-100, -50) and measures 200 by 100, so its middle lies at (0, 0).
    static Vec2 Middle(const std::string& path) {
        platform::Rect rect = platform::RectLayout::WorldRect(*GameObject::FindInScenes(path));
        return (rect.min + rect.max) * 0.5f;
    }
    static Vec2 PointAt() { return GameObject::FindInScenes("Point")->position().xy(); }
};

TEST_F(TutorialPointTest, RidesOnTheMiddleOfTheChildItNames) {
    struct Case {
        const char* what;
        Map point;
        const char* followed;
    };
    // With no settings the first child is taken, and childIndex counts from 0, so 2 is C. In the
    // third case C stands before A in the list of names, yet A is expected: the order of the
    // children decides, not that of the names.
    const Case cases[] = {
        {"the first child", {}, "A"},
        {"a child by its place", {{"childIndex", 2}}, "C"},
        {"the first of its names found", {{"childNames", {"Nothing", "C", "A"}}}, "A"},
        {"a rectangle's middle, not its pivot", {{"childNames", {"B"}}}, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.point);
        EXPECT_EQ((PointAt()), (Middle(std::string("Canvas/Holder/") + c.followed)));
    }
}

TEST_F(TutorialPointTest, StaysPutWithNothingToFollow) {
    // Index 3 is one past the last of the three children, and no child bears the name in the
    // second case.
    const Map cases[] = {{{"childIndex", 3}}, {{"childNames", {"Nothing"}}}};
    for (const Map& point : cases) {
        Load(point);
        EXPECT_EQ((PointAt()), (Vec2{9, 9}));
    }
}

TEST_F(TutorialPointTest, FollowsAChildMadeLater) {
    // No child has this name while Load runs its two steps, so the point must go on looking after
    // it has found nothing.
    Load({{"childNames", {"Late"}}});
    GameObject* late = GameObject::Create("Late", GameObject::FindInScenes("Canvas/Holder"));
    late->AddRect().anchoredPosition = {200, 100};
    engine.Step(2);
    EXPECT_EQ((PointAt()), (Middle("Canvas/Holder/Late")));
}

} // namespace
