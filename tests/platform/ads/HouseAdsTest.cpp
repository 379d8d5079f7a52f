// The stand-in ad services. Threaded: they report from their own thread, so this is also built
// and run under the thread sanitizer (the tsan preset).
#include "support/TestEngine.h"

#include "platform/ads/AdServices.h"
#include "platform/ads/HouseAdPlayer.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace platform;

namespace {

class HouseAdsTest : public ::testing::Test {
protected:
    // The listener is made in the body, after the engine member exists to hold it.
    HouseAdsTest() : engine(MOONBREW_CONTENT_DIR) { listener = GameObject::Create("Listener"); }

    void Use(HouseAdMode mode) { AdServices::Get().UseHouseAds(mode); }
    FirstAdService& first() { return AdServices::Get().first(); }
    SecondAdService& second() { return AdServices::Get().second(); }

    // Steps that many seconds of game time.
    void Run(double seconds) {
        // Small steps let reports from the services' thread be taken up between frames. Rounding
        // decides the count: ten additions of 0.1 come to just under 1, so Run(1) makes eleven
        // steps and then the 0.01, about 1.11 seconds. Run(0) still makes the short last step.
        for (double t = 0; t < seconds; t += 0.1)
            engine.Step(1, 0.1);
        engine.Step(1, 0.01);
    }
    // Records the event's name, and whether it came on this (the main) thread.
    std::function<void()> Note(std::string name) {
        // The name is captured by copy because the function is called long after Note has
        // returned. Once a report comes on another thread, onMain stays false, however many good
        // ones follow.
        return [this, name] {
            heard.push_back(name);
            onMain = onMain && std::this_thread::get_id() == mainThread;
        };
    }
    // Events that carry values are wrapped to call the note at once, so heard holds one kind of
    // entry, with a failure's reason joined on, as in "failed No fill". The subscriptions belong
    // to the listener and end with it.
    void Listen(RewardBasedVideoAd& video) {
        video.OnAdLoaded.Subscribe(*listener, Note("loaded"));
        video.OnAdFailedToLoad.Subscribe(
            *listener, [this](const std::string& why) { Note("failed " + why)(); });
        video.OnAdOpening.Subscribe(*listener, Note("opening"));
        video.OnAdStarted.Subscribe(*listener, Note("started"));
        video.OnAdRewarded.Subscribe(*listener,
                                     [this](double, const std::string&) { Note("rewarded")(); });
        video.OnAdClosed.Subscribe(*listener, Note("closed"));
    }
    // Looks among the objects that survive scene changes. A player whose destruction is pending
    // counts as gone already, and the result is null when none is left, so callers must check
    // before using it.
    HouseAdPlayer* Showing() {
        GameObject* shown = nullptr;
        for (auto& root : engine->scenes.Survivors().roots())
            if (root->GetComponent<HouseAdPlayer>() && !root->isDestroyPending())
                shown = root.get();
        return shown ? shown->GetComponent<HouseAdPlayer>() : nullptr;
    }

    TestEngine engine;
    GameObject* listener;
    std::vector<std::string> heard;
    bool onMain = true;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HouseAdsTest, AWatchedVideoReportsOnTheMainThreadRewardBeforeClose) {
    first().Initialize("app");
    RewardBasedVideoAd& video = first().rewardedVideo();
    Listen(video);
    // Loading only starts here; the check right after it shows that the ad is not ready within the
    // same call.
    video.LoadAd({}, "video");
    EXPECT_FALSE(video.IsLoaded());
    Run(1);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    Run(0.5);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_EQ(Showing()->gameObject()->name(), "HouseVideo");
    Run(8);
    EXPECT_EQ(Showing(), nullptr) << "the video closes itself at its end";
    // Compares the whole list, so a repeated report or one out of order fails as well as a lost
    // one.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_TRUE(onMain);
}

TEST_F(HouseAdsTest, AVideoClosedEarlyGivesNoReward) {
    first().Initialize("app");
    RewardBasedVideoAd& video = first().rewardedVideo();
    Listen(video);
    video.LoadAd({}, "video");
    Run(1);
    video.Show();
    // Two seconds is well inside the video, whose full run the previous test allows about eight
    // more seconds for. Closing now must leave "rewarded" out of the list.
    Run(2);
    ASSERT_NE(Showing(), nullptr);
    EXPECT_TRUE(Showing()->closeButton->activeSelf()) << "closable from the start";
    Showing()->closeButton->GetComponent<Button>()->onClick.Invoke();
    Run(1);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "started", "closed"}));
}

TEST_F(HouseAdsTest, AnInterstitialLoadsSoonAndClosesFromItsFirstFrame) {
    first().Initialize("app");
    std::unique_ptr<InterstitialAd> card = first().CreateInterstitial("card");
    card->OnAdClosed.Subscribe(*listener, Note("closed"));
    card->LoadAd({});
    Run(1);
    ASSERT_TRUE(card->IsLoaded());
    card->Show();
    // A single step is enough for the player to appear, and the close button has to work already
    // then.
    engine.Step();
    ASSERT_NE(Showing(), nullptr);
    EXPECT_TRUE(Showing()->closeButton->activeSelf()) << "closable from the first frame";
    Showing()->closeButton->GetComponent<Button>()->onClick.Invoke();
    Run(0.5);
    EXPECT_EQ(Showing(), nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"closed"}));
}

TEST_F(HouseAdsTest, EachModeFillsOrFailsAsDocumented) {
    struct Case {
        HouseAdMode mode;
        const char* appId;
        const char* firstAfterOneSecond;
        bool secondReadyAfterOneSecond;
        bool secondReadyAfterSixSeconds;
    };
    // An empty text in the third column means that nothing was heard within the first second. The
    // Slow row is the one where waiting matters: the second service is not ready after one second
    // but is after the five more.
    const Case cases[] = {
        {HouseAdMode::Ready, "app", "loaded", true, true},
        {HouseAdMode::Ready, "", "failed Not initialized", false, false},
        {HouseAdMode::None, "app", "failed No fill", false, false},
        {HouseAdMode::Fail, "app", "failed Network error", true, true},
        {HouseAdMode::Skip, "app", "loaded", false, false},
        {HouseAdMode::Slow, "app", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("mode ") + std::to_string(static_cast<int>(c.mode)) + " id '" +
                     c.appId + "'");
        // The mode is set before both services start and before the ad is asked for, so the whole
        // round runs under it.
        Use(c.mode);
        heard.clear();
        first().Initialize(c.appId);
        second().Initialize(c.appId);
        // Subscribes again in each round without dropping earlier subscriptions, so one report may
        // be noted more than once. That is why only the first entry is compared.
        Listen(first().rewardedVideo());
        first().rewardedVideo().LoadAd({}, "video");
        Run(1);
        EXPECT_EQ(heard.empty() ? "" : heard.front(), c.firstAfterOneSecond);
        EXPECT_EQ(second().IsReady("rewardedVideo"), c.secondReadyAfterOneSecond);
        Run(5);
        EXPECT_EQ(second().IsReady("rewardedVideo"), c.secondReadyAfterSixSeconds);
        EXPECT_FALSE(second().IsReady("")) << "no placement, no video";
    }
}

TEST_F(HouseAdsTest, TheSecondServiceReportsFinishedSkippedOrFailed) {
    struct Case {
        HouseAdMode mode;
        double watched;
        ShowResult result;
    };
    // Nine seconds outlasts the video, so it ends by itself; after two it is still showing and
    // gets closed by its button; the failing mode needs no watching.
    const Case cases[] = {{HouseAdMode::Ready, 9, ShowResult::Finished},
                          {HouseAdMode::Ready, 2, ShowResult::Skipped},
                          {HouseAdMode::Fail, 0, ShowResult::Failed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.result));
        Use(c.mode);
        second().Initialize("game");
        Run(1);
        std::vector<ShowResult> results;
        second().Show("rewardedVideo", *listener, [&](ShowResult r) { results.push_back(r); });
        Run(c.watched);
        // Null in the rows where the video has already ended or did not start, and then there is
        // nothing to close.
        if (HouseAdPlayer* shown = Showing())
            shown->closeButton->GetComponent<Button>()->onClick.Invoke();
        Run(0.5);
        EXPECT_EQ(results, std::vector<ShowResult>{c.result});
    }
}

TEST_F(HouseAdsTest, ReportsToAListenerOrAnAdThatIsGoneAreDropped) {
    first().Initialize("app");
    RewardBasedVideoAd& video = first().rewardedVideo();
    Listen(video);
    video.LoadAd({}, "video");
    Run(0.4);
    // The listener goes before the load has reported, and the flush completes its destruction at
    // once. The ad itself must still become loaded, with nothing heard.
    Object::Destroy(listener);
    engine->FlushDestroys();
    Run(1);
    EXPECT_TRUE(video.IsLoaded());
    EXPECT_TRUE(heard.empty());

    // An ad that goes while its report waits on the services' thread or in the queue.
    std::unique_ptr<InterstitialAd> card = first().CreateInterstitial("");
    card->LoadAd({});
    engine.Step(1, 0.1);
    // There is nothing to compare for this ad. Running on for a second gives its late report the
    // chance to arrive, which must not touch the destroyed object.
    card.reset();
    Run(1);

    bool called = false;
    GameObject* gone = GameObject::Create("Gone");
    second().Initialize("game");
    Run(1);
    second().Show("rewardedVideo", *gone, [&](ShowResult) { called = true; });
    // The destruction is left to the coming frames, while the video is up. The nine seconds that
    // follow cover the whole video, so a result would have been delivered by then.
    Object::Destroy(gone);
    Run(9);
    EXPECT_FALSE(called);
}

} // namespace
