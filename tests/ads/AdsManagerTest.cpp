/*
 * Checks the ads facade against two fake ad services, which record what they were asked and let a
 * test raise their reports by hand. The fixture installs the fakes and writes the animator assets,
 * and Load then builds a scene with the facade, a menu manager and two popups. A test sets what is
 * ready, calls the facade and reads back counts, log lines and popups. Reports of the first
 * service need a Frame after them, which hands them over. The fakes live on across a second Load,
 * so their counts are running totals unless a test clears them.
 */
#include "ads/FakeAdServices.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"

#include "ads/AdsManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"

#include "platform/ads/AdServices.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Has to follow the tree that PopUp builds, since Yes uses the object it finds without a test.
constexpr const char* yesPath =
    "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes";

using build::Component;
using build::Map;

// A popup with the texts the menu manager writes.
build::Object PopUp(const std::string& name) {
    // One tree serves the message and the dialog popup. Its names and nesting are spelled out
    // again in the paths the tests look up, so both have to change together.
    auto texted = [](const char* text) { return build::Object(text).Add(Component("Text")); };
    build::Object body("Body");
    body.Add(build::Object("HeaderHolder").Add(texted("TextHeader")))
        .Add(build::Object("ContentHolder").Add(build::Object("TextBG").Add(texted("TextMessage"))))
        .Add(build::Object("ButtonsHolder")
                 .Add(build::Object("ButtonYes").Add(Component("Button"))));
    return build::Object(name)
        .Add(Component("Animator", {{"controller", "Test/PopUp"}}))
        .Add(Component("Menu"))
        .Add(build::Object("AnimationHolder").Add(body));
}

class AdsManagerTest : public GameTest {
protected:
    AdsManagerTest() {
        auto firstService = std::make_unique<FakeFirstService>(engine->mainThread);
        auto secondService = std::make_unique<FakeSecondService>();
        // Ownership moves to AdServices just below; these plain pointers are for reading and
        // steering the fakes and hold only while it keeps them.
        first = firstService.get();
        second = secondService.get();
        AdServices::Get().Use(std::move(firstService), std::move(secondService));
        // The scene built by Load names this controller and the next one, so both are written
        // before any scene is loaded.
        engine.WriteFile("resources/Test/PopUp.yaml", R"(version: 1
asset:
  type: AnimatorController
  parameters: [{name: IsOpen, type: Bool}]
  states: [{name: Closed}, {name: Open}])");
        engine.WriteFile("resources/Test/Transition.yaml", R"(version: 1
asset: {type: AnimatorController, states: [{name: Clear}, {name: TransitionHide}]})");
    }
    // A scene with a menu manager and its popups, and the facade with the given fields; unless
    // given, interstitials may show at any time.
    AdsManager& Load(const Map& fields = {{"firstServiceAppId", "app"},
                                          {"interstitialUnitId", "card"},
                                          {"rewardedVideoUnitId", "video"},
                                          {"secondServiceGameId", "game"},
                                          {"interstitialQuietStart", 0},
                                          {"interstitialQuietBetween", 0}}) {
        build::Object canvas("Canvas");
        canvas
            .Add(Component("MenuManager",
                           {{"disabledObjects", {"PopUps/PopUpMessage", "PopUps/PopUpDialog"}}}))
            .Add(build::Object("TransitionScreenHolder")
                     .Add(build::Object("AnimationHolder")
                              .Add(Component("Animator", {{"controller", "Test/Transition"}}))))
            .Add(build::Object("PopUps").Add(PopUp("PopUpMessage")).Add(PopUp("PopUpDialog")));
        engine.LoadScene(
            "Ads",
            build::SceneFile({build::Object("Ads").Add(Component("AdsManager", fields)), canvas}));
        // One step lets the scene's objects start up before a test uses the facade.
        engine.Step();
        // Taken from Instance and not from the scene just loaded: on a second Load in the same
        // test the first facade survives and is the one in use.
        return *AdsManager::Instance();
    }
    void Frame() { engine.Step(); }
    std::string TextOf(const std::string& path) {
        return GameObject::FindInScenes(path, true)->GetComponent<Text>()->text;
    }
    bool Shown(const std::string& popUp) {
        // The second argument lets the search find objects that are switched off, which a hidden
        // popup is; without it the result could not be used unchecked.
        return GameObject::FindInScenes("Canvas/PopUps/" + popUp, true)->activeSelf();
    }
    SceneEvent& Yes() {
        return GameObject::FindInScenes(yesPath, true)->GetComponent<Button>()->onClick;
    }

    FakeFirstService* first;
    FakeSecondService* second;
};

TEST_F(AdsManagerTest, SetsUpBothServicesAndKeepsOneAdInPreparation) {
    AdsManager& ads = Load();
    // The scene calls this object Ads, so the name found here was given by the facade at run time.
    EXPECT_EQ(ads.gameObject()->name(), "AdsManager");
    EXPECT_EQ(first->initializedWith, std::vector<std::string>{"app"});
    EXPECT_EQ(second->initializedWith, std::vector<std::string>{"game"});
    EXPECT_EQ(first->video.loadedFor, std::vector<std::string>{"video"});
    EXPECT_EQ(first->unitIds, std::vector<std::string>{"card"});
    EXPECT_EQ(first->interstitial->loads, 1);
    EXPECT_EQ(ads.rewardedVideoAd, &first->video);

    // The scene holds an AdsManager of its own, so loading it again brings a second one into
    // contest with the survivor.
    engine->scenes.LoadNow("Ads");
    Frame();
    EXPECT_EQ(AdsManager::Instance(), &ads) << "the first facade survives and stays the one";
    EXPECT_NE(GameObject::FindInScenes("AdsManager"), nullptr);
}

TEST_F(AdsManagerTest, AnInterstitialAskedForBeforeOneLoadedStartsALoadAndTheNextAskShowsIt) {
    AdsManager& ads = Load();
    ads.ShowInterstitial();
    EXPECT_EQ(first->interstitial->shows, 0);
    // One load from the start-up and one from the ask that found nothing ready.
    EXPECT_EQ(first->interstitial->loads, 2);
    first->interstitial->loaded = true;
    ads.ShowInterstitial();
    EXPECT_EQ(first->interstitial->shows, 1);

    first->interstitial->OnAdClosed.Raise();
    Frame();
    EXPECT_EQ(first->interstitial->loads, 3) << "a closed interstitial loads the next";
}

TEST_F(AdsManagerTest, NoInterstitialCoversACelebration) {
    AdsManager& ads = Load();
    first->interstitial->loaded = true;
    // Past the quiet start of a run.
    engine.Step(1, 301 - engine->clock.UnscaledTime());
    GlobalVariables::celebrating = true;
    ads.ShowInterstitial();
    ads.ShowFirstServiceInterstitial();
    EXPECT_EQ(first->interstitial->shows, 0);
    // The same ask with only the flag cleared does show, which proves that the flag held the
    // others back.
    GlobalVariables::celebrating = false;
    ads.ShowInterstitial();
    EXPECT_EQ(first->interstitial->shows, 1);
}

// None in the first five minutes of a run, and four minutes at least from the end of one to the
// next, however often the game asks; one ready meanwhile waits.
TEST_F(AdsManagerTest, InterstitialsKeepQuietEarlyInARunAndBetweenTwo) {
    // The quiet fields are left out so that the facade's own defaults apply; the map Load uses by
    // default sets both to 0.
    AdsManager& ads = Load({{"interstitialUnitId", "card"}});
    FakeInterstitial& card = *first->interstitial;
    card.loaded = true;
    struct Case {
        double at; // seconds into the run
        int shows; // after an ask then
    };
    // The counts are totals. The ask at 301 shows the first, which is closed at about 311, and 240
    // seconds of quiet then last until about 551. So 400 and 540 add nothing, and 555 shows the
    // second.
    const Case asks[] = {{10, 0}, {150, 0}, {299, 0}, {301, 1}, {400, 1}, {540, 1}, {555, 2}};
    for (const Case& ask : asks) {
        SCOPED_TRACE(ask.at);
        // A single step as long as the time still missing brings the clock to ask.at: going from
        // 10 to 150 it lasts 140 seconds. Subtracting the clock also takes up the time Load has
        // used.
        engine.Step(1, ask.at - engine->clock.UnscaledTime());
        // With a running total, only a rise tells that this very ask showed an interstitial, which
        // then has to be closed.
        int before = card.shows;
        ads.ShowInterstitial();
        EXPECT_EQ(card.shows, ask.shows);
        // Closed ten seconds after it showed: the quiet time counts from there.
        if (card.shows > before) {
            engine.Step(1, 10);
            card.OnAdClosed.Raise();
            Frame();
        }
    }
}

TEST_F(AdsManagerTest, ARewardedVideoComesFromTheSecondServiceFirstElseTheFirstElseNone) {
    struct Case {
        bool secondReady, firstLoaded;
        int secondShows, firstShows;
    };
    for (Case c : {Case{true, true, 1, 0}, Case{false, true, 0, 1}, Case{false, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.secondReady << c.firstLoaded);
        AdsManager& ads = Load();
        // The fakes are the same in each pass, so what the pass before recorded is cleared.
        second->shown.clear();
        first->video.shows = 0;
        second->ready = c.secondReady;
        first->video.loaded = c.firstLoaded;
        ads.ShowVideoReward();
        EXPECT_EQ(second->shown.size(), static_cast<size_t>(c.secondShows));
        EXPECT_EQ(first->video.shows, c.firstShows);
    }
}

TEST_F(AdsManagerTest, EveryResultOfTheSecondService) {
    struct Case {
        ShowResult result;
        const char* line;
        int rewards;
        size_t initializations;
    };
    const Case cases[] = {
        {ShowResult::Finished, "debug: Video completed - Offer a reward to the player", 1, 2},
        {ShowResult::Skipped, "warning: Video was skipped - Do NOT reward the player", 0, 1},
        // An expected failure of the service: a warning, which a soak goes on past.
        {ShowResult::Failed, "warning: Video failed to show", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameStatics::Reset();
        AdsManager& ads = Load();
        // Start-up calls are dropped and one is made by hand, so the count begins at 1. An
        // expected 2 means that the facade initialized the service again after a finished video.
        second->initializedWith.clear();
        second->Initialize("game");
        int rewards = 0;
        AdsManager::OnVideoRewarded.AddListener([&] { ++rewards; });
        second->ready = true;
        ads.ShowVideoReward();
        // An ASSERT, because the result callback called below belongs to this show; without a show
        // the test has to end here.
        ASSERT_EQ(second->shown, std::vector<std::string>{"rewardedVideo"});
        second->shown.clear();
        second->result(c.result);
        EXPECT_TRUE(engine.Logged(c.line));
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_EQ(engine.Logged("REWARDED "), c.rewards > 0);
        EXPECT_EQ(second->initializedWith.size(), c.initializations);
        // The Finished pass comes first and logs REWARDED; with its lines kept, the check for that
        // word would fail in the passes after it.
        engine.lines.clear();
    }
}

TEST_F(AdsManagerTest, OneVideoRewardsEverySubscriptionAndATwiceSubscribedCallbackTwice) {
    Load();
    std::vector<std::string> calls;
    auto lockA = [&] { calls.push_back("A"); };
    AdsManager::OnVideoRewarded.AddListener(lockA);
    // This local id hides the fixture's `second` for the rest of the test.
    ListenerId second = AdsManager::OnVideoRewarded.AddListener(lockA);
    AdsManager::OnVideoRewarded.AddListener([&] { calls.push_back("B"); });
    first->video.OnAdRewarded.Raise(1, "Creature");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "A", "B"}));

    // Removal goes by id, so the equal callback subscribed first stays.
    AdsManager::OnVideoRewarded.RemoveListener(second);
    calls.clear();
    first->video.OnAdRewarded.Raise(1, "Creature");
    Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"})) << "unsubscribing removes one";
}

TEST_F(AdsManagerTest, AWatchedFirstServiceVideoRewardsBeforeItsCloseReloads) {
    Load();
    size_t loadsAtReward = 0;
    // Notes how many loads had been asked for at the moment of the reward. 1 is the start-up load
    // alone; the close then brings the total to 2.
    AdsManager::OnVideoRewarded.AddListener([&] { loadsAtReward = first->video.loadedFor.size(); });
    first->video.OnAdOpening.Raise();
    first->video.OnAdStarted.Raise();
    first->video.OnAdRewarded.Raise(5, "Potion");
    first->video.OnAdClosed.Raise();
    // All four reports are waiting by now and this one frame hands them over. The reward sees a
    // single load only if they arrive in the order they were raised.
    Frame();
    EXPECT_EQ(loadsAtReward, 1u);
    EXPECT_EQ(first->video.loadedFor, (std::vector<std::string>{"video", "video"}));
    EXPECT_TRUE(engine.Logged("HandleRewardBasedVideoRewarded event received for 5 Potion"));
}

TEST_F(AdsManagerTest, ALoadFailureOfEitherAdOnlyLogs) {
    Load();
    first->video.OnAdFailedToLoad.Raise("No fill");
    first->interstitial->OnAdFailedToLoad.Raise("Network error");
    Frame();
    EXPECT_TRUE(
        engine.Logged("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    EXPECT_TRUE(
        engine.Logged("HandleFailedToReceiveAd event received with message: Network error"));
    // Both counts stay at the start-up load: a failure does not ask for another by itself.
    EXPECT_EQ(first->video.loadedFor.size(), 1u);
    EXPECT_EQ(first->interstitial->loads, 1);
}

TEST_F(AdsManagerTest, WithoutAVideoThePlayerIsToldSo) {
    AdsManager& ads = Load();
    // Called for its effects: it logs what it found and opens the popup that fits. Nothing has
    // been made ready here, so that is the message and not the dialog.
    ads.IsVideoRewardAvailable();
    EXPECT_TRUE(engine.Logged("isVideoAvailable"));
    EXPECT_TRUE(engine.Logged("Video reward is not available!"));
    EXPECT_TRUE(Shown("PopUpMessage"));
    EXPECT_FALSE(Shown("PopUpDialog"));
    EXPECT_EQ(TextOf("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/HeaderHolder/TextHeader"),
              "Watch Video");
    EXPECT_EQ(
        TextOf("Canvas/PopUps/PopUpMessage/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
        "Video is currently unavailable. Please try later.");
}

TEST_F(AdsManagerTest, TheOfferPutsTheFacadeOnTheYesButtonOnceAndLeavesOtherCallbacks) {
    AdsManager& ads = Load();
    int other = 0;
    Yes().AddListener([&] { ++other; });
    first->video.loaded = true;
    ads.IsVideoRewardAvailable();
    // Asked twice on purpose: a callback added at every offer would play two videos for one press.
    ads.IsVideoRewardAvailable();
    EXPECT_TRUE(engine.Logged("Video reward is available!"));
    EXPECT_TRUE(Shown("PopUpDialog"));
    EXPECT_EQ(
        TextOf("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
        "Do you want to watch a video to unlock this item?");
    // The test's own callback and the facade's; the second offer added no third.
    EXPECT_EQ(Yes().ListenerCount(), 2);
    Yes().Invoke();
    EXPECT_EQ(first->video.shows, 1);
    EXPECT_EQ(other, 1);

    // The video can be gone between the offer and the press, so the button's callback has to look
    // again.
    first->video.loaded = false;
    Yes().Invoke();
    EXPECT_EQ(first->video.shows, 1) << "no longer ready: nothing happens";
}

TEST_F(AdsManagerTest, WithoutIdsOrServicesReadyEveryCallStillAnswers) {
    AdServices::Get().UseHouseAds(HouseAdMode::Ready);
    // This map takes the place of Load's default one, so no app, game or unit id is passed.
    AdsManager& ads = Load({{"privacyPolicyLink", ""}});
    // Thirty frames leave room for reports that come late, here from the start-up and further down
    // from the calls themselves.
    for (int i = 0; i < 30; ++i)
        Frame();
    ads.ShowInterstitial();
    ads.ShowFirstServiceInterstitial();
    ads.ShowVideoReward();
    ads.IsVideoRewardAvailable();
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_TRUE(engine.Logged("Video reward is not available!"));
    EXPECT_TRUE(engine.Logged("HandleRewardBasedVideoFailedToLoad event received with message: "));
    EXPECT_FALSE(engine.Logged("REWARDED"));
}

TEST_F(AdsManagerTest, AServiceReportAfterTheFacadeIsGoneIsDropped) {
    AdsManager& ads = Load();
    first->video.OnAdRewarded.Raise(1, "Creature");
    first->interstitial->OnAdClosed.Raise();
    // Gone before the frame hands the reports over.
    Object::Destroy(ads.gameObject());
    // Carries the destruction out now, so that the facade is gone before the next frame delivers
    // the two waiting reports.
    engine->FlushDestroys();
    int rewards = 0;
    AdsManager::OnVideoRewarded.AddListener([&] { ++rewards; });
    // The listener above is subscribed after the facade has gone, so any reward it counted would
    // come from a report delivered too late. The second frame catches one that lags behind.
    Frame();
    Frame();
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(engine.Logged("REWARDED"));
    EXPECT_EQ(AdsManager::Instance(), nullptr);
}

TEST_F(AdsManagerTest, TheMenuShowsTheInterstitialAFifthOfASecondAfterItsButton) {
    AdsManager& ads = Load();
    first->interstitial->loaded = true;
    MenuManager& menus = *GameObject::FindInScenes("Canvas")->GetComponent<MenuManager>();
    menus.ActionInterstitialHome();
    // Ten steps have to end before 0.2 seconds and fourteen after it, which holds for a step
    // between about 0.0143 and 0.02 seconds. At a sixtieth of a second they end at about 0.167 and
    // 0.233.
    engine.Step(10);
    EXPECT_EQ(first->interstitial->shows, 0);
    engine.Step(4);
    EXPECT_EQ(first->interstitial->shows, 1);
    // A second one may follow directly because Load sets both quiet times to 0, and the fake is
    // still marked as loaded.
    menus.ActionInterstitialNext();
    engine.Step(14);
    EXPECT_EQ(first->interstitial->shows, 2);

    second->ready = true;
    // No step comes between this call and the check: unlike the interstitials, the video is shown
    // without a delay.
    menus.ShowVideoReward();
    EXPECT_EQ(second->shown.size(), 1u);
    (void)ads;
}

} // namespace
