#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

class DelayedCalls : public ::testing::Test {
protected:
    DelayedCalls() {
        Recorder::journal = &journal;
        engine->types.Register<Recorder>("Recorder");
        recorder = GameObject::Create("A")->AddComponent<Recorder>();
        engine.Step();
        journal.clear();
    }
    ~DelayedCalls() override { Recorder::journal = nullptr; }

    int Pings() const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), "A.Ping"));
    }

    std::vector<std::string> journal;
    TestEngine engine;
    Recorder* recorder = nullptr;
};

TEST_F(DelayedCalls, DelayOfZeroWaitsForALaterFrame) {
    recorder->Invoke("Ping", 0);
    EXPECT_EQ(Pings(), 0);
    engine.Step();
    EXPECT_EQ(Pings(), 1);
    engine.Step(5);
    EXPECT_EQ(Pings(), 1) << "a delayed call runs once";
}

TEST_F(DelayedCalls, DelayAndRepeat) {
    struct Case {
        float delay;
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
    for (auto& c : cases) {
        journal.clear();
        if (c.rate < 0)
            recorder->Invoke("Ping", c.delay);
        else
            recorder->InvokeRepeating("Ping", c.delay, c.rate);
        engine.Step(c.frames);
        EXPECT_EQ(Pings(), c.expected) << c.delay << " " << c.rate << " " << c.frames;
        recorder->CancelInvoke();
    }
}

TEST_F(DelayedCalls, CancelByNameLeavesOthers) {
    recorder->InvokeRepeating("Ping", 0, 0.1f);
    recorder->Invoke("PingWith", 0.2f);
    EXPECT_TRUE(recorder->IsInvoking("Ping"));
    recorder->CancelInvoke("Ping");
    EXPECT_FALSE(recorder->IsInvoking("Ping"));
    EXPECT_TRUE(recorder->IsInvoking("PingWith"));
    engine.Step(20);
    EXPECT_EQ(Pings(), 0);
    EXPECT_TRUE(engine.Logged("expected an argument of kind int"))
        << "an operation that needs an argument fails, logged";
}

TEST_F(DelayedCalls, GoOnWhileInactiveAndEndWithTheObject) {
    recorder->InvokeRepeating("Ping", 0, 0.15f);
    recorder->gameObject()->SetActive(false);
    engine.Step(12);
    EXPECT_EQ(Pings(), 2) << "an inactive object still gets its delayed calls";
    Object::Destroy(recorder->gameObject());
    engine.Step(12);
    EXPECT_EQ(Pings(), 2);
}

TEST_F(DelayedCalls, UnknownOperationIsLogged) {
    recorder->Invoke("Pong", 0);
    engine.Step();
    EXPECT_TRUE(engine.Logged("no operation 'Pong'"));
}

} // namespace
