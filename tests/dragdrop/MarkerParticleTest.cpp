/*
 * Checks two handlers that show or hide an effect object according to where it stands between
 * limit objects. Strip builds a scene with the limits near the top and the handler further down,
 * and the tests step frames, move or remove the effect and read which objects remain active. One
 * handler compares only the horizontal position and also holds its effect back at the start; the
 * other compares only the vertical one.
 */
#include "game/GameTypes.h"

#include "core/GameStatics.h"
#include "platform/objects/Object.h"
#include "support/SceneBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::GameObject;
using platform::Vec3;

namespace {

// A strip whose limits lie at -2 and 2 on both axes, with an entry three levels below it that
// carries the handler and, unless told otherwise, the effect "Sparkles".
struct Strip {
    Strip(const std::string& handler, bool withEffect = true, bool withLimits = true) {
        RegisterGameTypes(engine->types);
        build::Object strip("Strip");
        const std::pair<const char*, platform::Vec2> limits[] = {{"ParticleLeftLimit", {-2, 0}},
                                                                 {"ParticleRightLimit", {2, 0}},
                                                                 {"ParticleBotLimit", {0, -2}},
                                                                 {"ParticleTopLimit", {0, 2}}};
        if (withLimits)
            for (const auto& [name, at] : limits)
                strip.Add(build::Object(name, {{"transform", build::Map{{"position", at}}}}));
        build::Object carrier("Marker");
        carrier.Add(build::Component(handler));
        if (withEffect) carrier.Add(build::Object("Sparkles"));
        // From Marker the handler climbs past Entry and Content to Strip to reach the limits, so
        // adding or removing a level here would keep it from finding them.
        strip.Add(build::Object("Content").Add(build::Object("Entry").Add(carrier)));
        engine.LoadScene("Strip", build::SceneFile({strip}));
        marker = GameObject::FindInScenes("Strip/Content/Entry/Marker");
        effectObject = marker->Find("Sparkles");
    }

    GameStatics statics;
    TestEngine engine;
    GameObject* marker = nullptr;
    GameObject* effectObject = nullptr;
};

TEST(MarkerParticles, ShowTheEffectOnlyStrictlyBetweenTheLimits) {
    struct Case {
        const char* handler;
        Vec3 at;
        bool shownBefore;
        bool shownAfter;
    };
    // A position exactly on a limit changes nothing: at x = 2 a shown effect stays shown and a
    // hidden one stays hidden. The cases with y = 5 and x = 5 show that a handler ignores the axis
    // it does not watch.
    const std::vector<Case> cases = {
        {"MarkParticleHandler", {0, 0}, false, true},
        {"MarkParticleHandler", {3, 0}, true, false},
        {"MarkParticleHandler", {-3, 0}, true, false},
        {"MarkParticleHandler", {2, 0}, true, true},
        {"MarkParticleHandler", {2, 0}, false, false},
        {"MarkParticleHandler", {0, 5}, false, true},
        {"SelectedParticleHandler", {0, 0}, false, true},
        {"SelectedParticleHandler", {0, 3}, true, false},
        {"SelectedParticleHandler", {0, -2}, true, true},
        {"SelectedParticleHandler", {0, -2}, false, false},
        {"SelectedParticleHandler", {5, 0}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " at " + std::to_string(c.at.x) + ", " +
                     std::to_string(c.at.y) + (c.shownBefore ? ", shown" : ", hidden"));
        Strip strip(c.handler);
        // Gets past the time in which the horizontal handler holds its effect back. Position and
        // visibility are set only afterwards, so the single frame that follows decides the result.
        strip.engine.Step(130);
        strip.effectObject->SetPosition(c.at);
        strip.effectObject->SetActive(c.shownBefore);
        strip.engine.Step();
        EXPECT_EQ(strip.effectObject->activeSelf(), c.shownAfter);
    }
}

TEST(MarkerParticles, TheHorizontalMarkerKeepsItsEffectHiddenForTwoSeconds) {
    Strip strip("MarkParticleHandler");
    // The wait has to end between frame 115 and frame 125, so this test depends on the engine's
    // default frame length.
    strip.engine.Step(115);
    EXPECT_FALSE(strip.effectObject->activeSelf()) << "inside the limits, but too early";
    strip.engine.Step(10);
    EXPECT_TRUE(strip.effectObject->activeSelf());
}

TEST(MarkerParticles, TheHorizontalMarkerHidesItselfWhenItHasNoEffect) {
    Strip withoutChild("MarkParticleHandler", false);
    withoutChild.engine.Step();
    EXPECT_FALSE(withoutChild.marker->activeSelf());

    Strip destroyedLater("MarkParticleHandler");
    destroyedLater.engine.Step(130);
    // The handler still finds its effect during the next step, because the object goes only when
    // that frame ends; the step after that hides the marker.
    platform::Object::Destroy(destroyedLater.effectObject);
    destroyedLater.engine.Step();
    ASSERT_TRUE(destroyedLater.marker->activeSelf()) << "destroyed only at the end of the frame";
    destroyedLater.engine.Step();
    EXPECT_FALSE(destroyedLater.marker->activeSelf());
}

TEST(MarkerParticles, MissingLimitsAreReportedOnceAndNothingBreaks) {
    for (const char* handler : {"MarkParticleHandler", "SelectedParticleHandler"}) {
        SCOPED_TRACE(handler);
        Strip strip(handler, true, false);
        // Either handler lacks two limits, so two lines are expected; reporting them on all 130
        // frames would give 260.
        strip.engine.Step(130);
        EXPECT_TRUE(strip.engine.Logged("three levels up"));
        EXPECT_EQ(strip.engine.lines.size(), 2u) << "one line per limit, not one per frame";
        EXPECT_TRUE(strip.marker->activeSelf());
    }
}

} // namespace
