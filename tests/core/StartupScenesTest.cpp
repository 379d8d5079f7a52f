/*
 * Runs the start-up, splash and loading behaviours in tiny scenes written for the purpose, and
 * checks which scene follows, how long it takes and what is logged or stored. The fixture writes
 * the scene files first; a test then loads one and steps frames until the active scene's name
 * changes. Times are counted in frames at 60 a second, so they do not depend on the speed of the
 * machine. Preferences, log lines, the quit state and the target scene outlive a scene load, so
 * table-driven tests set or clear what they rely on before each case.
 */
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include "core/GlobalVariables.h"
#include "game/GameTypes.h"

#include "platform/animation/Animator.h"
#include "platform/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

using namespace platform;

namespace {

std::string Active() {
    return SceneManager::ActiveSceneName();
}

// Tiny start-up, splash, loading and home scenes; only their behaviours matter here.
class StartupScenes : public GameTest {
protected:
    StartupScenes() {
        // Gives the logo two states, so that a test can tell the arrival animation from the idle
        // one.
        engine.WriteFile("resources/Test/Logo.yaml", R"(version: 1
asset:
  type: AnimatorController
  states: [{name: Idle}, {name: LogoArrival}]
)");
        build::Object logo("Logo");
        // The names matter: the splash test finds the animator at Canvas/Logo/AnimationHolder.
        logo.Add(build::Object("AnimationHolder")
                     .Add(build::Component("Animator", {{"controller", "Test/Logo"}})));
        Scene("01_Splash", build::Object("Canvas").Add(build::Component("SplashScene")).Add(logo));
        Scene("02_HomeScreen", build::Object("Canvas"));
        Scene("04_DressUp", build::Object("Canvas"));
        Scene("LoadingScene", build::Object("Loading").Add(build::Component("LoadingScene")));
        Scene("00_Startup", build::Object("Intro").Add(build::Component("IntroLoading")));
    }
    // The name becomes the file name, and with it the name the scene is loaded by.
    void Scene(const std::string& name, const build::Object& root) {
        engine.WriteFile("scenes/" + name + ".yaml", build::SceneFile({root}));
    }
    // Steps until the active scene changes, at most that many seconds; returns the seconds.
    double SecondsUntilChange(double limit) {
        std::string start = Active();
        int frames = 0;
        // The limit keeps a scene that never changes from hanging the test. With a limit of 5 the
        // loop ends after 300 frames and returns 5, which falls outside the range the caller
        // expects.
        while (Active() == start && frames < limit * 60) {
            engine.Step();
            ++frames;
        }
        return frames / 60.0;
    }
};

TEST_F(StartupScenes, TheStartUpSceneShowsThreeSecondsThenTheSplash) {
    engine->scenes.LoadNow("00_Startup");
    // The tolerance is three frames, so 177 to 183 frames pass.
    EXPECT_NEAR(SecondsUntilChange(10), 3, 0.05);
    EXPECT_EQ(Active(), "01_Splash");
}

TEST_F(StartupScenes, TheSplashPlaysTheLogoLastsAboutASecondThenLoadsTheHomeScreen) {
    engine->scenes.LoadNow("01_Splash");
    // Starts the scene so that the logo is already playing when it is examined. This frame is not
    // part of the time measured below.
    engine.Step();
    auto* logo = GameObject::FindInScenes("Canvas/Logo/AnimationHolder")->GetComponent<Animator>();
    EXPECT_EQ(logo->GetCurrentAnimatorStateInfo().name, "LogoArrival");
    double seconds = SecondsUntilChange(10);
    EXPECT_GE(seconds, 1.0);
    EXPECT_LE(seconds, 1.15);
    EXPECT_EQ(Active(), "02_HomeScreen");
}

TEST_F(StartupScenes, TheSplashCountsStarts) {
    struct Case {
        const char* what;
        std::function<void(Prefs&)> store;
        int count;
    };
    // A stored 5 becomes 6. The same 5 stored as text does not count as a number, so counting
    // begins again at 1.
    const Case cases[] = {
        {"first start after installation", [](Prefs&) {}, 1},
        {"sixth start", [](Prefs& p) { p.SetInt("appStartedNumber", 5); }, 6},
        {"stored as text", [](Prefs& p) { p.SetString("appStartedNumber", "5"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty preferences; otherwise the count of the case before would
        // carry over.
        engine->prefs.DeleteAll();
        c.store(engine->prefs);
        engine->scenes.LoadNow("01_Splash");
        engine.Step();
        EXPECT_EQ(engine->prefs.GetInt("appStartedNumber"), c.count);
    }
}

TEST_F(StartupScenes, TheLoadingSceneShowsAMomentThenTheTargetOrTheHomeScreen) {
    struct Case {
        const char* target;
        const char* landsOn;
        const char* failure; // empty when there is none
    };
    // A misspelt target and an empty one both end on the home screen, but with different messages.
    const Case cases[] = {
        {"04_DressUp", "04_DressUp", ""},
        {"04_DresUp", "02_HomeScreen", "Can't load scene: '04_DresUp'"},
        {"", "02_HomeScreen", "Can't load scene: Level name to set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        engine.lines.clear();
        // Has to be set before the loading scene runs, since that scene takes its target from
        // here.
        GlobalVariables::sceneToLoad = c.target;
        engine->scenes.LoadNow("LoadingScene");
        double seconds = SecondsUntilChange(5);
        // Between 18 and 24 frames, the same for a good target and for the fallback.
        EXPECT_GE(seconds, 0.3);
        EXPECT_LE(seconds, 0.4);
        EXPECT_EQ(Active(), c.landsOn);
        if (*c.failure) {
            EXPECT_TRUE(engine.Logged(c.failure));
        }
        // An empty name could be reported once where it is noticed and again by the failed load,
        // so the error lines are counted.
        if (!*c.target) {
            EXPECT_EQ(std::ranges::count_if(engine.lines,
                                            [](auto& line) { return line.starts_with("error"); }),
                      1)
                << "one fault, one line";
        }
    }
}

TEST_F(StartupScenes, ASceneTheGameCannotDoWithoutEndsTheGameWithAFailure) {
    struct Case {
        const char* missing;
        const char* from;
    };
    const Case cases[] = {
        {"01_Splash", "00_Startup"},
        {"02_HomeScreen", "01_Splash"},
        {"02_HomeScreen", "LoadingScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " without " + c.missing);
        // The case before has left a quit request and a failing status, which would make this case
        // pass without doing anything.
        engine->application.quitRequested = false;
        engine->application.exitStatus = 0;
        std::string file = engine->content.SceneFile(c.missing);
        // Moves the scene file aside to make the scene unavailable. It is moved back at the end of
        // the round because later cases need it.
        std::filesystem::rename(file, file + ".away");
        // Read by the LoadingScene case. The target is the home screen itself, so there is nothing
        // left to fall back on.
        GlobalVariables::sceneToLoad = "02_HomeScreen";
        engine->scenes.LoadNow(c.from);
        // Five seconds, longer than the longest wait before a change, the three seconds of the
        // start-up scene.
        engine.Step(300);
        EXPECT_EQ(Active(), c.from) << "tried once";
        EXPECT_TRUE(engine.Logged("The game cannot go on without the scene '" +
                                  std::string(c.missing) + "'"));
        EXPECT_TRUE(engine->application.quitRequested);
        EXPECT_EQ(engine->application.exitStatus, 1);
        std::filesystem::rename(file + ".away", file);
    }
}

} // namespace
