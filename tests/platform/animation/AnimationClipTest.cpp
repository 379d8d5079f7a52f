/*
 * Checks how a curve gives a value for a time, and how a clip with a bad curve fails to load. The
 * first test builds a clip in memory and must sort it before evaluating; the second goes through a
 * content file and reads the error text.
 */
#include "support/TestEngine.h"

#include "platform/animation/AnimationClip.h"
#include "platform/content/Resources.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(AnimationCurve, InterpolatesStepsAndHoldsTheEndsOfUnsortedKeys) {
    AnimationClip clip;
    AnimationCurve& curve = clip.curves.emplace_back();
    // Two keys at 1 make a jump; content order decides which comes first.
    curve.keys = {{2, 30, {}}, {1, 10, {}}, {0, 0, {}}, {1, 20, {}}};
    // Evaluate is called on sorted keys, and the sort must keep equal times in content order: 0
    // gives 0, 1 gives 10 then 20, 2 gives 30. Just before 1 the line heads for 10; at 1 the later
    // key holds, so 1.5 gives 25.
    clip.SortByTime();
    struct Case {
        float time;
        float linear;
        float stepped;
    };
    Case cases[] = {
        {-1, 0, 0}, {0, 0, 0}, {0.5f, 5, 0}, {1, 20, 20}, {1.5f, 25, 20}, {2, 30, 30}, {3, 30, 30},
    };
    for (auto& c : cases) {
        curve.stepped = false;
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.linear) << "linear at " << c.time;
        curve.stepped = true;
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.stepped) << "stepped at " << c.time;
    }
}

TEST(AnimationCurve, UnknownPropertyFailsTheClipWithItsLine) {
    TestEngine engine;
    engine.WriteFile("resources/Clips/Wobble.yaml", R"(version: 1
asset:
  type: AnimationClip
  length: 1
  curves:
    - {property: wobble, keys: [{time: 0, value: 1}]}
)");
    std::string error;
    EXPECT_EQ(engine->resources.LoadAsset("Clips/Wobble", &error), nullptr);
    EXPECT_NE(error.find("Wobble.yaml:6"), std::string::npos) << error;
    EXPECT_NE(error.find("wobble"), std::string::npos) << error;
}

} // namespace
