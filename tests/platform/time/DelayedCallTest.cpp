/*
 * Checks calls that a behaviour schedules for later: when they run, how they repeat, what cancels
 * them and what a thrown exception does to the others. The fixture points Recorder at a journal of
 * text entries, tests schedule methods and step the engine by whole frames, and the entries, such
 * as "A.Ping", are then counted. Time passes only through Step, so the counts follow from frames
 * of 1/60 s.
 */
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace platform;

namespace {

class DelayedCalls : public ::testing::Test {
protected:
    DelayedCalls() {
        Recorder::journal = &journal;
        engine->types.Register<Recorder>("Recorder");
        recorder = GameObject::Create("A")->AddComponent<Recorder>();
        // Lets the new object go through its first frame, then drops whatever that wrote, so tests
        // start from an empty journal.
        engine.Step();
        journal.clear();
    }
    // The body runs before the members are destroyed, so the pointer is already null when the
    // engine goes.
    ~DelayedCalls() override { Recorder::journal = nullptr; }

    int Pings() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "A.Ping"));
    }

    // Declared before the engine so that it is destroyed after it.
    std::vector<std::string> journal;
    TestEngine engine;
    Recorder* recorder = nullptr;
};

TEST_F(DelayedCalls, DelayOfZeroWaitsForALaterFrame) {
    recorder->Invoke<&Recorder::Ping>(0);
    EXPECT_EQ(Pings(), 0);
    engine.Step();
    EXPECT_EQ(Pings(), 1);
    engine.Step(5);
    EXPECT_EQ(Pings(), 1) << "a delayed call runs once";
}

TEST_F(DelayedCalls, DelayAndRepeat) {
    struct Case {
        float delay;
        // A negative rate marks a call that doesn't repeat.
        float rate;
        int frames;
        int expected;
    };
    // 60 frames of 1/60 s each; the engine already ran one frame.
    Case cases[] = {
        {0.5f, -1, 29, 0},
        {0.5f, -1, 31, 1},
        {0.0f, 0.25f, 60, 4},
        {0.1f, 0.5f, 60, 2},
    };
    // With a delay of 0.5 s, 29 frames make 0.483 s and are too few, 31 make 0.517 s and are
    // enough. A delay of 0.1 s and a rate of 0.5 s give calls at about 0.1 and 0.6 s; the third
    // would be due at 1.1 s.
    for (auto& c : cases) {
        journal.clear();
        if (c.rate < 0)
            recorder->Invoke<&Recorder::Ping>(c.delay);
        else
            recorder->InvokeRepeating<&Recorder::Ping>(c.delay, c.rate);
        engine.Step(c.frames);
        EXPECT_EQ(Pings(), c.expected) << c.delay << " " << c.rate << " " << c.frames;
        // Without this a repeating call would go on into the next case and be counted there.
        recorder->CancelInvoke();
    }
}

TEST_F(DelayedCalls, CancelByMethodLeavesOtherMethodsAndOtherBehaviours) {
    auto* other = GameObject::Create("B")->AddComponent<Recorder>();
    recorder->InvokeRepeating<&Recorder::Ping>(0, 0.1f);
    recorder->Invoke<&Recorder::Pong>(0.2f);
    other->Invoke<&Recorder::Ping>(0.2f);
    EXPECT_TRUE(recorder->IsInvoking<&Recorder::Ping>());
    recorder->CancelInvoke<&Recorder::Ping>();
    EXPECT_FALSE(recorder->IsInvoking<&Recorder::Ping>());
    EXPECT_TRUE(recorder->IsInvoking<&Recorder::Pong>());
    EXPECT_TRUE(other->IsInvoking<&Recorder::Ping>());
    // 20 frames are 0.33 s, enough for both calls due at 0.2 s and for several Pings had the
    // cancel failed.
    engine.Step(20);
    EXPECT_EQ(Pings(), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.Pong"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "B.Ping"), 1);
}

TEST_F(DelayedCalls, GoOnWhileInactiveAndEndWithTheObject) {
    recorder->InvokeRepeating<&Recorder::Ping>(0, 0.15f);
    recorder->gameObject()->SetActive(false);
    // 12 frames are 0.2 s, which takes in the calls at about 0 and 0.15 s.
    engine.Step(12);
    EXPECT_EQ(Pings(), 2) << "an inactive object still gets its delayed calls";
    Object::Destroy(recorder->gameObject());
    // The next call would have been due at about 0.3 s, within these frames.
    engine.Step(12);
    EXPECT_EQ(Pings(), 2);
}

class Failing : public Recorder {
public:
    void Fail() { throw std::runtime_error("broken on purpose"); }
};

TEST_F(DelayedCalls, AFailingCallIsLoggedAndTheOthersGoOn) {
    auto* failing = GameObject::Create("F")->AddComponent<Failing>();
    // The failing call is scheduled first, so an exception that broke off the round would keep
    // Ping from running.
    failing->Invoke<&Failing::Fail>(0);
    failing->Invoke<&Recorder::Ping>(0);
    engine.Step();
    EXPECT_TRUE(engine.Logged("broken on purpose"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "F.Ping"), 1)
        << "a method of a parent class runs on the derived behaviour";
}

} // namespace
