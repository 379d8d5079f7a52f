/*
 * Checks coroutines run by a behaviour: when each kind of wait resumes, how routines nest, what
 * stops them and what a failure does. A test starts a routine on a Runner, steps the engine and
 * compares the notes, each of which carries the frame it was made in. StartRoutine runs the body
 * at once up to its first wait, so some notes exist before any frame has run. The tests of
 * stopping also ask the scheduler how many routines are left, to catch ones that are no longer
 * resumed but still held.
 */
#include "support/TestEngine.h"

#include "platform/content/TypeInfo.h"
#include "platform/objects/Behaviour.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Runs a routine given by the test and notes the frame and phase of each step.
class Runner : public Behaviour {
public:
    // Entries read like "begin@1": the text, then the clock's frame count when it was noted.
    std::vector<std::string> steps;
    // Only stored here; Runner never starts it by itself.
    std::function<Routine(Runner&)> body;

    void Note(const std::string& what) {
        steps.push_back(what + "@" + std::to_string(Engine::Current().clock.FrameCount()));
    }
    Routine Named() {
        Note("named");
        // Far longer than any test runs, so the routine stays waiting until something stops it.
        co_await Seconds(10);
        Note("never");
    }

    // Makes the routine known by name, which is what StartRoutine needs when it is given only
    // text.
    static void Describe(TypeInfo& type) { type.Operation("Named", &Runner::Named); }

protected:
    // Marks every frame in which the behaviour is updated; most tests filter these entries out
    // with Without.
    void Update() override { Note("update"); }
};

class Routines : public ::testing::Test {
protected:
    Runner& Make(std::function<Routine(Runner&)> body) {
        auto* runner = GameObject::Create("R")->AddComponent<Runner>();
        runner->body = std::move(body);
        return *runner;
    }
    std::vector<std::string> Without(const std::vector<std::string>& steps,
                                     const std::string& prefix) {
        std::vector<std::string> kept;
        for (auto& step : steps)
            if (!step.starts_with(prefix)) kept.push_back(step);
        return kept;
    }
    TestEngine engine;
};

using Steps = std::vector<std::string>;

TEST_F(Routines, WaitsResumeInTheirPhase) {
    struct Case {
        const char* name;
        // A function rather than a finished wait, so that the wait is made inside the routine when
        // it gets there.
        std::function<WaitAwaiter()> wait;
        Steps expected;
    };
    Case cases[] = {
        {"next frame", [] { return NextFrame(); }, {"begin@1", "end@2"}},
        {"end of frame", [] { return EndOfFrame(); }, {"begin@1", "end@1"}},
        // The first fixed step falls in frame 2 (0.033 s of game time).
        {"fixed step", [] { return NextFixedStep(); }, {"begin@1", "end@2"}},
        // Started at 0.017 s, due at 0.057 s: frame 4 is the first at or past it.
        {"seconds", [] { return Seconds(0.04); }, {"begin@1", "end@4"}},
    };
    for (auto& c : cases) {
        auto* runner = GameObject::Create("R")->AddComponent<Runner>();
        engine.Step(0);
        runner->steps.clear();
        auto wait = c.wait;
        // Started from inside the first Update, like game code does.
        runner->body = [wait](Runner& self) -> Routine {
            self.Note("begin");
            co_await wait();
            self.Note("end");
        };
        struct Starter : Behaviour {
            // Must be set before the next step, because Update reads through it without a check.
            Runner* target;
            void Update() override {
                if (target->body) target->StartRoutine(target->body(*target));
                // Clearing the body keeps later frames from starting the routine again. It has to
                // come after StartRoutine, which has by then run the body up to its wait.
                target->body = nullptr;
            }
        };
        auto* starter = GameObject::Create("S")->AddComponent<Starter>();
        starter->target = runner;
        // Frame numbers count from this engine's start; rebase them on the case's first frame.
        long base = engine->clock.FrameCount();
        engine.Step(4);
        Steps rebased;
        for (auto& step : Without(runner->steps, "update")) {
            auto at = step.find('@');
            // If the case began with the count at 5, "end@9" becomes "end@4".
            rebased.push_back(step.substr(0, at + 1) +
                              std::to_string(std::stol(step.substr(at + 1)) - base));
        }
        EXPECT_EQ(rebased, c.expected) << c.name;
        Object::Destroy(runner->gameObject());
        Object::Destroy(starter->gameObject());
        // Destroy takes effect with a step, so this one clears the two objects away before the
        // next case.
        engine.Step();
    }
}

TEST_F(Routines, RunAtOnceUpToTheFirstWaitAndNest) {
    Runner& runner = Make(nullptr);
    auto inner = [](Runner& self) -> Routine {
        self.Note("inner");
        co_await NextFrame();
        self.Note("inner done");
    };
    auto outer = [inner](Runner& self) -> Routine {
        self.Note("outer");
        // The outer routine resumes in the same frame the inner one ends, with no extra frame
        // between them: both "done" notes below carry frame 1.
        co_await inner(self);
        self.Note("outer done");
    };
    runner.StartRoutine(outer(runner));
    // No frame has run yet, hence the zeros: both bodies ran inside the StartRoutine call.
    EXPECT_EQ(runner.steps, (Steps{"outer@0", "inner@0"}));
    engine.Step(2);
    EXPECT_EQ(Without(runner.steps, "update"),
              (Steps{"outer@0", "inner@0", "inner done@1", "outer done@1"}));
}

TEST_F(Routines, StopRules) {
    struct Case {
        const char* name;
        std::function<void(Runner&, RoutineHandle)> act;
        // Whether the loop should still be counting after act.
        bool keepsRunning;
    };
    Case cases[] = {
        {"by handle", [](Runner& r, RoutineHandle h) { r.StopRoutine(h); }, false},
        {"by name", [](Runner& r, RoutineHandle) { r.StopRoutine("loop"); }, false},
        {"all of the behaviour", [](Runner& r, RoutineHandle) { r.StopAllRoutines(); }, false},
        {"object deactivated", [](Runner& r, RoutineHandle) { r.gameObject()->SetActive(false); },
         false},
        {"parent deactivated",
         [](Runner& r, RoutineHandle) { r.gameObject()->parent()->SetActive(false); }, false},
        {"object destroyed", [](Runner& r, RoutineHandle) { Object::Destroy(r.gameObject()); },
         false},
        {"behaviour disabled", [](Runner& r, RoutineHandle) { r.SetEnabled(false); }, true},
        {"another name", [](Runner& r, RoutineHandle) { r.StopRoutine("other"); }, true},
    };
    for (auto& c : cases) {
        GameObject* parent = GameObject::Create("P");
        auto* runner = GameObject::Create("R", parent)->AddComponent<Runner>();
        // The loop writes through this pointer from inside the coroutine, so it may be deleted
        // only once no routine is left.
        int* ticks = new int(0);
        auto loop = [](int* count) -> Routine {
            for (;;) {
                ++*count;
                co_await NextFrame();
            }
        };
        RoutineHandle handle = runner->StartRoutine("loop", loop(ticks));
        engine.Step(2);
        c.act(*runner, handle);
        // A destroyed object still runs to the end of its last frame.
        engine.Step();
        int before = *ticks;
        engine.Step(3);
        // Only growth matters, not the exact count: a live loop adds one in each of the three
        // frames.
        EXPECT_EQ(*ticks > before, c.keepsRunning) << c.name;
        // Destroying the parent takes the runner with it, which also ends the loops that act left
        // running.
        Object::Destroy(parent);
        engine.Step();
        EXPECT_EQ(engine->scheduler.RunningCount(), 0u) << c.name << ": nothing left behind";
        delete ticks;
    }
}

TEST_F(Routines, RoutineStoppingItselfOrItsOwnerEndsCleanly) {
    Runner& runner = Make(nullptr);
    // The runner is gone by the end, so the steps are kept outside it.
    Steps steps;
    auto selfStop = [](Runner& self, Steps& out) -> Routine {
        out.push_back("a");
        // The stop comes while the routine is still inside the StartRoutine call. It isn't cut off
        // on the spot but ends at its next wait.
        self.StopRoutine("self");
        co_await NextFrame();
        out.push_back("never");
    };
    runner.StartRoutine("self", selfStop(runner, steps));
    auto destroyer = [](Runner& self, Steps& out) -> Routine {
        co_await NextFrame();
        Object::Destroy(self.gameObject());
        // The object is destroyed at the end of the frame, so code after the request still runs up
        // to the next wait.
        out.push_back("destroy asked");
        co_await NextFrame();
        out.push_back("never");
    };
    runner.StartRoutine(destroyer(runner, steps));
    engine.Step(4);
    EXPECT_EQ(steps, (Steps{"a", "destroy asked"}));
    EXPECT_EQ(engine->scheduler.RunningCount(), 0u);
}

TEST_F(Routines, FailingStepIsLoggedAndStopsOnlyThatRoutine) {
    Runner& runner = Make(nullptr);
    auto failing = [](Runner& self) -> Routine {
        co_await NextFrame();
        Ref<GameObject> empty;
        // Using an empty Ref is the failure this test provokes; it has to end the routine and
        // reach the log.
        empty->SetActive(true);
        self.Note("never");
    };
    auto healthy = [](Runner& self) -> Routine {
        for (int i = 0; i < 3; ++i)
            co_await NextFrame();
        // Started at frame 0 and resumed once a frame, it gets here in frame 3. It was started
        // after the failing routine, so it would be the one to suffer if the failure broke off the
        // round.
        self.Note("healthy");
    };
    runner.StartRoutine("failing", failing(runner));
    runner.StartRoutine(healthy(runner));
    engine.Step(4);
    EXPECT_TRUE(engine.Logged("Routine 'failing' failed"));
    EXPECT_EQ(Without(runner.steps, "update"), (Steps{"healthy@3"}));
}

TEST_F(Routines, StartByOperationName) {
    // Needed before the start by name, as the operation is declared in Describe.
    engine->types.Register<Runner>("Runner");
    Runner& runner = Make(nullptr);
    // The explicit string_view picks the overload that looks a name up, not one that takes a
    // routine.
    EXPECT_TRUE(runner.StartRoutine(std::string_view("Named")));
    EXPECT_TRUE(runner.IsRunning("Named"));
    runner.StopRoutine("Named");
    EXPECT_FALSE(runner.IsRunning("Named"));
    EXPECT_FALSE(runner.StartRoutine(std::string_view("Missing")));
    EXPECT_TRUE(engine.Logged("no routine operation 'Missing'"));
}

TEST_F(Routines, InactiveObjectStartsNone) {
    Runner& runner = Make(nullptr);
    runner.gameObject()->SetActive(false);
    auto body = [](Runner& self) -> Routine {
        // There is no wait before this note, so a routine that was started at all would leave it
        // behind.
        self.Note("ran");
        co_return;
    };
    EXPECT_FALSE(runner.StartRoutine(body(runner)));
    EXPECT_TRUE(runner.steps.empty());
}

} // namespace
