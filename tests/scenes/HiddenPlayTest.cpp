#include "support/RunProgram.h"

#include <gtest/gtest.h>

namespace {

// The real program on "07_HiddenObject": a miss, a hint, the back key's question answered no,
// and the clock left to run out: the loss is shown, without confetti, and then the game goes back
// to the cauldron.
TEST(HiddenPlay, TheSearchPlaysOutInTheRealProgram) {
    ProgramRun run =
        PlayScript("wait 1.5\n"
                   "expect-scene 07_HiddenObject\n"
                   "expect-active Canvas/ListHolder/ListPanel/ItemsToFind/Viewport/Content\n"
                   "tap 960,560\n"
                   "tap Canvas/HintHolder/HintButton\n"
                   "back\n"
                   "wait 1\n"
                   "expect-active Canvas/PopUps/PopUpDialog\n"
                   "tap Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonNo\n"
                   "wait 1\n"
                   "expect-inactive Canvas/PopUps/PopUpDialog\n"
                   "wait 179\n"
                   "expect-log Time is up! Game Over!!!\n"
                   "expect-scene 07_HiddenObject\n"
                   "expect-active Canvas/GameEnding/Stage\n"
                   "expect-inactive Canvas/GameEnding/Stage/Confetti\n"
                   "expect-inactive Canvas/GameEnding/Stage/Shelf\n"
                   "wait 5\n"
                   "expect-scene 06_PotionMaking\n",
                   {"--scene", "07_HiddenObject", "--seed", "4", "--log-level", "info"});
    EXPECT_EQ(run.status, 0) << run.output;
}

} // namespace
