#include "support/RunProgram.h"

#include <gtest/gtest.h>

namespace {

// The real program on "09_Unblock": a block dragged, the back key's question answered no, and
// every board left to run out of time: each loss is shown before the next board, and after the
// last the game moves on.
TEST(UnblockPlay, TheBoardsPlayOutInTheRealProgram) {
    ProgramRun run =
        PlayScript("wait 1.5\n"
                   "expect-scene 09_Unblock\n"
                   "expect-active Canvas/BoardFrame/Board/ExitMarker\n"
                   "expect-active Canvas/TimerHolder/Hourglass\n"
                   "drag 960,500 to 960,800 0.5\n"
                   "drag 800,500 to 1200,500 0.5\n"
                   "back\n"
                   "wait 1\n"
                   "expect-active Canvas/PopUps/PopUpDialog\n"
                   "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo\n"
                   "wait 1\n"
                   "expect-inactive Canvas/PopUps/PopUpDialog\n"
                   "wait 119.5\n"
                   "expect-log Time up!\n"
                   "expect-scene 09_Unblock\n"
                   "expect-active Canvas/GameEnding/Stage\n"
                   "expect-inactive Canvas/GameEnding/Stage/Confetti\n"
                   "wait 250\n"
                   "expect-log All unblock boards played\n"
                   "expect-log Oh-oh\n",
                   {"--scene", "09_Unblock", "--seed", "4", "--log-level", "info"});
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
