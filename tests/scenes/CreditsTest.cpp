/*
 * Starts the program without choosing a scene, waits for it to reach the home screen by itself,
 * then goes to the credits by the info button and back by the back button, with the exit status as
 * the verdict.
 */
#include "support/RunProgram.h"

#include <gtest/gtest.h>

namespace {

TEST(CreditsScene, ReachedFromTheHomeScreenAndBack) {
    ProgramRun run = PlayScript("wait 6\n"
                                "expect-scene 02_HomeScreen\n"
                                "tap Canvas/MainMenu/AnimationHolder/ButtonsHolder/InfoButton\n"
                                "wait 4\n"
                                "expect-scene Credits\n"
                                "expect-active Canvas/Panel/Body\n"
                                "tap Canvas/UIButtonsHolder/ButtonBack\n"
                                "wait 4\n"
                                "expect-scene 02_HomeScreen\n",
                                {"--log-level", "error"});
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
