/*
 * Drives the phase counter of LevelManagerBase through ActionDoneInPhase and checks which events a
 * call raises and in what order. An action event carries the index of the action within its phase,
 * from 0, and a phase event the number of phases finished, from 1; the level event follows the
 * last phase. The Level helper builds the phases, listens to the three events and returns what one
 * call added to its journal.
 */
#include "brewing/LevelManagerBase.h"

#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::GameObject;

namespace {

using Journal = std::vector<std::string>;

// A level whose phases hold that many items, with its three events written to a journal.
struct Level {
    // Only the number of items matters, so the phases hold empty references. The listeners capture
    // this, so a Level must stay at the address where it was built.
    explicit Level(const std::vector<int>& itemsPerPhase) {
        manager = GameObject::Create("Level")->AddComponent<LevelManagerBase>();
        for (int items : itemsPerPhase)
            manager->levelConfig.push_back(
                {std::vector<platform::Ref<GameObject>>(static_cast<size_t>(items))});
        manager->OnActionDone.AddListener(
            [this](int done) { journal.push_back("action " + std::to_string(done)); });
        manager->OnPhaseDone.AddListener(
            [this](int done) { journal.push_back("phase " + std::to_string(done)); });
        manager->OnLevelDone.AddListener([this] { journal.push_back("level"); });
    }
    // What one action raised.
    Journal Act() {
        journal.clear();
        manager->ActionDoneInPhase();
        return journal;
    }

    // Declared first so that the engine exists before the constructor body creates the level
    // object.
    TestEngine engine;
    LevelManagerBase* manager = nullptr;
    Journal journal;
};

TEST(LevelPhases, EachActionRaisesWhatItCompletes) {
    struct Case {
        const char* what;
        std::vector<int> itemsPerPhase;
        std::vector<Journal> perAction;
    };
    // With {2, 1} the third action has index 0 again, because the count restarts with each phase,
    // and the fourth raises nothing since the level is over. With {0, 1} one action already
    // exceeds the 0 items needed, so a phase must end on reaching or passing its count, not on
    // equalling it.
    const std::vector<Case> cases = {
        {"two phases of 2 and 1 items, then the level is over",
         {2, 1},
         {{"action 0"}, {"action 1", "phase 1"}, {"action 0", "phase 2", "level"}, {}}},
        {"a phase with no items is completed by its first action",
         {0, 1},
         {{"action 0", "phase 1"}, {"action 0", "phase 2", "level"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level(c.itemsPerPhase);
        for (const Journal& expected : c.perAction)
            EXPECT_EQ(level.Act(), expected);
    }
}

TEST(LevelPhases, AResetLevelCountsAgainFromTheFirstPhase) {
    Level level({1, 1});
    level.Act();
    level.Act();
    ASSERT_TRUE(level.manager->levelFinished);
    level.manager->ResetLevel();
    EXPECT_EQ(level.Act(), (Journal{"action 0", "phase 1"}));
    EXPECT_EQ(level.Act(), (Journal{"action 0", "phase 2", "level"}));
}

TEST(LevelPhases, TheCallsPhaseDecidesEvenIfAListenerReplacesTheLevel) {
    Level level({2});
    // After this listener has run, phase 0 is an empty one, which a single action would complete.
    // A call that looked the phase up again after its action event would therefore add "phase 1"
    // to the journal.
    level.manager->OnActionDone.AddListener([&](int) {
        level.manager->levelConfig = {Phase{}, Phase{}};
    });
    EXPECT_EQ(level.Act(), (Journal{"action 0"})) << "two items were still needed";
}

TEST(LevelPhases, AnActionWithoutPhasesIsReportedAndCountsNothing) {
    Level level({});
    EXPECT_TRUE(level.Act().empty());
    EXPECT_TRUE(level.engine.Logged("has no phase 0"));
    EXPECT_EQ(level.manager->actionsDoneInPhase, 0);
}

} // namespace
