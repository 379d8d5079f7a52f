/*
 * Exercises delayed tasks that belong to a behaviour, driving a test engine frame by frame so that
 * no real time has to pass. TimerScene loads an empty level and puts one owner object into it;
 * each test schedules tasks on such an owner, steps the engine and checks whether, when or how
 * often they ran.
 */
#include "support/TestEngine.h"

#include "core/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform;

namespace {

struct Owner : Behaviour {};

struct TimerScene {
    TimerScene() {
        // The level has a name so that a test can load it again, which unloads the scene the owner
        // lives in.
        engine.LoadScene("Level", "version: 1\nobjects: []\n");
        owner = GameObject::Create("Owner")->AddComponent<Owner>();
    }
    TestEngine engine;
    Owner* owner = nullptr;
};

class Timers : public ::testing::Test, protected TimerScene {};

TEST_F(Timers, ADelayOfZeroRunsOnceOnALaterFrame) {
    int runs = 0;
    Timer::Schedule(*owner, 0, [&] { ++runs; });
    EXPECT_EQ(runs, 0) << "never during the call";
    engine.Step();
    EXPECT_EQ(runs, 1);
    engine.Step(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(Timers, TasksOnOneBehaviourRunEachAfterItsOwnDelay) {
    std::vector<std::pair<char, long>> runs;
    Timer::Schedule(*owner, 0.5f, [&] { runs.push_back({'b', engine->clock.FrameCount()}); });
    Timer::Schedule(*owner, 0.25f, [&] { runs.push_back({'a', engine->clock.FrameCount()}); });
    // The frames expected below, 15 for 0.25 s and 30 for 0.5 s, rest on a default step of about
    // 1/60 s.
    engine.Step(60);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, 'a');
    EXPECT_NEAR(runs[0].second, 15, 1);
    EXPECT_EQ(runs[1].first, 'b');
    EXPECT_NEAR(runs[1].second, 30, 1);
}

TEST(TimerOwner, TheTaskRunsOnlyWhileItsObjectLives) {
    struct Case {
        const char* what;
        std::function<void(TimerScene&)> meanwhile;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"object destroyed", [](TimerScene& s) { Object::Destroy(s.owner->gameObject()); }, false},
        {"object deactivated", [](TimerScene& s) { s.owner->gameObject()->SetActive(false); },
         false},
        {"scene unloaded", [](TimerScene& s) { s.engine->scenes.LoadNow("Level"); }, false},
        {"behaviour only disabled", [](TimerScene& s) { s.owner->SetEnabled(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TimerScene scene;
        bool ran = false;
        Timer::Schedule(*scene.owner, 0.5f, [&] { ran = true; });
        // Six frames are about 0.1 s, so the task is still waiting when the case interferes; the
        // 60 frames after that go well past 0.5 s.
        scene.engine.Step(6);
        c.meanwhile(scene);
        scene.engine.Step(60);
        EXPECT_EQ(ran, c.runs);
    }
}

TEST_F(Timers, AFailingTaskIsReportedAndTheGameGoesOn) {
    int later = 0;
    Timer::Schedule(*owner, 0, [] { throw std::runtime_error("no popup"); });
    // Due after the failing task, so it runs only if the exception did not stop the timer.
    Timer::Schedule(*owner, 0.1f, [&] { ++later; });
    engine.Step(10);
    EXPECT_TRUE(engine.Logged("no popup"));
    EXPECT_EQ(later, 1);
}

} // namespace
