/*
 * Drives two kinds of target by calling their condition directly, each call standing for 0.02 s of
 * work, and checks which events fire and in what order. MakeTarget prepares a target and Note
 * turns its events into words in a journal, which is compared with the expected list. The period
 * target finishes once and then ignores work until it is reset. The judged target gives its
 * verdict at the end of each contact and stays open for the next.
 */
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"
#include "dragdrop/TargetCondition_RightAmountOfTime.h"

#include "platform/physics/BoxCollider2D.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::BoxCollider2D;
using platform::GameObject;
using platform::SceneEvent;

namespace {

using Journal = std::vector<std::string>;

// The listener keeps a reference to the journal, so the journal must still exist whenever the
// event fires; the label is copied.
void Note(Journal& journal, SceneEvent& event, std::string label) {
    event.AddListener([&journal, label] { journal.push_back(label); });
}

// A target object, inactive until its condition is set up, then past its first frame.
template <class Condition>
Condition& MakeTarget(TestEngine& engine, EEffectTriggerEnum kind, auto setUp) {
    GameObject* object = GameObject::Create("Target");
    // Kept inactive so that the condition does not start up before its kind and times are set;
    // setUp runs while the object is still asleep.
    object->SetActive(false);
    object->AddComponent<BoxCollider2D>()->isTrigger = true;
    auto* condition = object->AddComponent<Condition>();
    condition->effectTriggerEnum = kind;
    setUp(*condition);
    object->SetActive(true);
    // The first frame lets the condition finish starting, including its check of the kind and the
    // reset of its timer.
    engine.Step();
    return *condition;
}

TEST(PeriodTarget, IsDoneByTheCallAfterTheOneThatReachesItsPeriod) {
    struct Case {
        const char* what;
        EEffectTriggerEnum kind;
        float period;
        // Calls that fire the step event before the one that finishes. Rounding decides the count:
        // 0.1 s takes 6 calls and 1 s takes 51, one more than exact sums would, while 0.5 s takes
        // just 25.
        int advancingCalls;
    };
    // Timers sum 0.02 s in single precision: 50 steps of a 1 s period leave it just below 1.
    const std::vector<Case> cases = {
        {"a touch ignores its period", EEffectTriggerEnum::OnTargetEnter, 1, 0},
        {"a rub of period 0 takes 0.1 s", EEffectTriggerEnum::OnRub, 0, 6},
        {"a stay of 1 s", EEffectTriggerEnum::OnTargetStay, 1, 51},
        {"a rub of 0.5 s", EEffectTriggerEnum::OnRub, 0.5f, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        auto& target = MakeTarget<TargetCondition_FinishAfterPeriodOfTime>(
            engine, c.kind, [&](auto& t) { t.periodOfTime = c.period; });
        Journal journal;
        Note(journal, target.event_targetCondition, "step");
        Note(journal, target.event_TargetDone, "done");
        auto* collider = target.GetComponent<BoxCollider2D>();

        // Reset makes it fresh: the second round counts like the first.
        for (int round = 0; round < 2; ++round) {
            journal.clear();
            for (int call = 0; call < c.advancingCalls; ++call)
                target.TargetCondition(nullptr);
            // One event for each call and nothing else, so the target does not finish early.
            EXPECT_EQ(journal, Journal(c.advancingCalls, "step"));
            EXPECT_FALSE(target.targetDone);
            target.TargetCondition(nullptr);
            EXPECT_TRUE(target.targetDone);
            // Only the last entry is checked, so the finishing call may fire other events before
            // it.
            EXPECT_EQ(journal.back(), "done");
            EXPECT_FALSE(collider->enabled()) << "no item touches a done target";

            journal.clear();
            target.TargetCondition(nullptr);
            EXPECT_TRUE(journal.empty()) << "a done target ignores further work";
            // Reset must clear the done mark too, or the second round would fail at its first
            // check.
            target.TargetReset();
            EXPECT_TRUE(collider->enabled());
            EXPECT_EQ(target.timer, 0);
        }
    }
}

// A contact is a start, some steps of work and a stop. Good and over are noted while the work goes
// on, but done or fail comes only after the exit.
TEST(JudgedTarget, EachContactEndsOnItsJudgement) {
    struct Case {
        const char* what;
        float minTime, maxTime;
        // Steps of work in each contact.
        std::vector<int> contacts;
        Journal expected;
    };
    // The first case adds 25 and 26 steps to 51, which is what 1 s takes. In the third, 160 steps
    // are 3.2 s and pass the maximum; the 50 that follow stay just under 1 s, so a second contact
    // without "good" proves that the time was cleared.
    const std::vector<Case> cases = {
        {"an under-done target keeps its time for the next contact",
         1,
         3,
         {25, 26},
         {"enter", "exit", "enter", "good", "exit", "done"}},
        {"a well-done target keeps its time, so it is good again at once",
         1,
         3,
         {60, 1},
         {"enter", "good", "exit", "done", "enter", "good", "exit", "done"}},
        {"an over-done target fails and starts again from nothing",
         1,
         3,
         {160, 50},
         {"enter", "good", "over", "exit", "fail", "enter", "exit"}},
        {"with minTime not below maxTime it is never done well",
         3,
         3,
         {160},
         {"enter", "over", "exit", "fail"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine engine;
        auto& target = MakeTarget<TargetCondition_RightAmountOfTime>(
            engine, EEffectTriggerEnum::OnTargetStay, [&](auto& t) {
                t.minTime = c.minTime;
                t.maxTime = c.maxTime;
            });
        Journal journal;
        Note(journal, target.event_TargetTriggerEnter, "enter");
        Note(journal, target.event_TargetTriggerExit, "exit");
        Note(journal, target.event_BecameGoodDone, "good");
        Note(journal, target.event_BecameOverDone, "over");
        Note(journal, target.event_TargetFail, "fail");
        Note(journal, target.event_TargetDone, "done");
        for (int steps : c.contacts) {
            target.TargetEffects_Start();
            for (int step = 0; step < steps; ++step)
                target.TargetCondition(nullptr);
            target.TargetEffects_Stop();
            // The judgement is cleared at the end of every contact, even where the time is kept.
            EXPECT_EQ(target.tgd, ETargetDoneGood::UnderDone);
        }
        EXPECT_EQ(journal, c.expected);
        // Unlike a finished period target, this one can still be touched.
        EXPECT_TRUE(target.GetComponent<BoxCollider2D>()->enabled());
    }
}

TEST(JudgedTarget, SetToBeTouchedOnlyItReportsTheErrorAndStillCounts) {
    TestEngine engine;
    // The timer is set to 2 before activation to show that starting up clears it.
    auto& target = MakeTarget<TargetCondition_RightAmountOfTime>(
        engine, EEffectTriggerEnum::OnTargetEnter, [](auto& t) { t.timer = 2; });
    EXPECT_TRUE(engine.Logged("effectTriggerEnum should be OnTargetStay or OnRub"));
    EXPECT_EQ(target.timer, 0);
    target.TargetCondition(nullptr);
    EXPECT_FLOAT_EQ(target.timer, 0.02f);
}

} // namespace
