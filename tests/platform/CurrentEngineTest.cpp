/*
 * Creates and destroys engines in both orders to check which one Engine::Current() then returns,
 * and that asking with none alive throws std::logic_error.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using platform::Engine;

namespace {

// Whatever engine the test run itself holds comes back when the test's engines are gone.
Engine* Outer() {
    return Engine::HasCurrent() ? &Engine::Current() : nullptr;
}

TEST(CurrentEngine, TheNewestLiveEngineIsCurrentWhateverOrderEnginesEndIn) {
    Engine* outer = Outer();
    struct Case {
        const char* order;
        bool firstEndsFirst;
    };
    for (Case c : {Case{"nested", false}, Case{"not nested", true}}) {
        SCOPED_TRACE(c.order);
        auto first = std::make_unique<TestEngine>();
        auto second = std::make_unique<TestEngine>();
        EXPECT_EQ(&Engine::Current(), &**second);
        // Ending the first engine must leave the second current, so the role cannot simply pass
        // back to whatever was current when the ended engine was made. In the nested order it does
        // pass back to the first.
        if (c.firstEndsFirst) {
            first.reset();
            EXPECT_EQ(&Engine::Current(), &**second) << "the live engine stays current";
            second.reset();
        } else {
            second.reset();
            EXPECT_EQ(&Engine::Current(), &**first) << "the earlier engine is current again";
            first.reset();
        }
        EXPECT_EQ(Outer(), outer) << "no engine left current that is gone";
    }
}

TEST(CurrentEngine, AskingWithNoEngineFailsWithAMessage) {
    // With an engine held by the run, Current() would succeed and there would be no failure to
    // check.
    if (Engine::HasCurrent()) GTEST_SKIP() << "the test run holds an engine";
    try {
        Engine::Current();
        FAIL() << "no failure";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("no engine"), std::string::npos) << error.what();
    }
}

} // namespace
