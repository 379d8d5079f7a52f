// The game itself, headless, playing scripts in the ads lab: every path of the facade is reached
// from a play script with one of the house services' modes.
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* yes =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes";

// Accepts the video offer: opens the dialog, gives it half a second, then taps its yes button. It
// ends with a line break so that further script lines can be appended directly.
std::string Offer() {
    return std::string("tap Canvas/VideoButton\nwait 0.5\ntap ") + yes + "\n";
}

TEST(AdsLab, EveryPathOfTheFacadeIsReachedFromAPlayScript) {
    struct Case {
        const char* mode;
        std::string script;
    };
    // The waits carry the meaning. In "ready" a video left alone for 9 seconds pays the reward,
    // while one closed after 2 seconds does not. In "slow" the first tap comes too early and
    // brings up a message, which has to be dismissed before the offer is tried again 5 seconds
    // later. In the interstitial case the waits before the last tap add up to 1 + 2 + 0.5 + 297 =
    // 300.5 seconds, just past the five minutes.
    const Case cases[] = {
        {"ready", "wait 1\n" + Offer() +
                      "wait 3\nexpect-active HouseVideo\nwait 6\n"
                      "expect-log Video completed - Offer a reward to the player\n"
                      "expect-log REWARDED\n"},
        {"ready", "wait 1\n" + Offer() +
                      "wait 2\ntap HouseVideo/ButtonClose\nwait 0.5\n"
                      "expect-log Video was skipped - Do NOT reward the player\n"},
        {"none",
         "wait 1\ntap Canvas/VideoButton\nwait 0.5\n"
         "expect-log Video reward is not available!\nexpect-active Canvas/PopUps/PopUpMessage\n"
         "expect-log HandleRewardBasedVideoFailedToLoad event received with message: No fill\n"},
        {"fail",
         "wait 1\n" + Offer() +
             "wait 0.5\nexpect-log Video failed to show\n"
             "expect-log HandleFailedToReceiveAd event received with message: Network error\n"},
        {"skip",
         "wait 1\n" + Offer() +
             "wait 9\nexpect-log HandleRewardBasedVideoRewarded event received for 1 Creature\n"
             "expect-log REWARDED\nexpect-log HandleRewardBasedVideoClosed event received\n"},
        {"slow",
         "wait 1\ntap Canvas/VideoButton\nwait 0.5\nexpect-log Video reward is not available!\n"
         "tap Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ButtonsHolder/ButtonOk\n"
         "wait 5\n" +
             Offer() + "wait 1\nexpect-active HouseVideo\n"},
        // None in the first five minutes; then one, closable from its first frame.
        {"ready", "wait 1\ntap Canvas/CardButton\nwait 2\ntap Canvas/CardButton\nwait 0.5\n"
                  "expect-log Interstitial held back: too soon\nwait 297\n"
                  "tap Canvas/CardButton\nwait 0.1\nexpect-active HouseCard\n"
                  "expect-active HouseCard/ButtonClose\ntap HouseCard/ButtonClose\n"
                  "wait 0.5\nexpect-log HandleAdClosed event received\n"},
    };
    // This engine plays nothing; it supplies the folder for the script and the preferences, while
    // the game runs as a separate program.
    TestEngine engine;
    const std::string folder = engine->content.Directory();
    for (const Case& c : cases) {
        // Several cases share the mode "ready", so the script is needed to tell which one failed.
        SCOPED_TRACE(std::string(c.mode) + ":\n" + c.script);
        engine.WriteFile("play.txt", c.script);
        // Each run gets the same preferences path, so whatever one case stores there is present
        // for the next.
        ProgramRun run = RunProgram(MOONBREW_BINARY,
                                    {"--headless", "--scene", "AdsLab", "--ads", c.mode, "--prefs",
                                     folder + "/prefs.db", "--script", folder + "/play.txt"});
        // The exit status is the only verdict taken from the run; its output is shown when that is
        // not 0.
        EXPECT_EQ(run.status, 0) << run.output;
    }
}

} // namespace
