/*
 * Plays the way from the start-up scene to the home screen and on to other scenes, headless and
 * frame by frame. Start opens each test and leaves it on the home screen; Tap and Back then feed
 * the input system and step the engine, so their effect can be read at once. Reach turns the
 * frames it steps into seconds, which lets the tests check how long splash, cover and loading
 * take. Results are read from scene objects by path, from the prefs and from GlobalVariables.
 */
#include "support/GameTest.h"

#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "game/GameTypes.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/InputSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// The game's own content, run headless from the start-up scene.
class StartToHome : public GameTest {
protected:
    StartToHome() : GameTest(MOONBREW_CONTENT_DIR) {}

    std::string Active() { return SceneManager::ActiveSceneName(); }
    // Steps until that scene is active, at most that many seconds; returns the seconds taken.
    double Reach(const std::string& scene, double limit) {
        // A limit of 4 allows 240 frames. If the scene is already active, nothing is stepped and
        // the result is 0; on a timeout the check below fails and the time spent is still
        // returned.
        int frames = 0;
        while (Active() != scene && frames < limit * 60) {
            engine.Step();
            ++frames;
        }
        EXPECT_EQ(Active(), scene);
        return frames / 60.0;
    }
    void Start(const std::function<void(Prefs&)>& stored = [](Prefs&) {}) {
        // Runs before the start-up scene loads, so that the game finds these values as if an
        // earlier run had left them.
        stored(engine->prefs);
        ASSERT_TRUE(engine->scenes.LoadNow("00_Startup"));
        EXPECT_NEAR(Reach("01_Splash", 4), 3, 0.05);
        double splash = Reach("02_HomeScreen", 2);
        EXPECT_GE(splash, 1.0);
        // Reach stops on the frame that made the home screen active; one more lets the scene run
        // before a test looks at it.
        engine.Step();
    }

    // The true takes in inactive objects too, which the tests need to look at a closed dialog.
    GameObject& At(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    std::string Transition() {
        return At("Canvas/TransitionScreenHolder/AnimationHolder")
            .GetComponent<Animator>()
            ->GetCurrentAnimatorStateInfo()
            .name;
    }
    bool MusicPlaying() {
        return At("SoundManager/GameplayMusic").GetComponent<AudioSource>()->isPlaying();
    }
    std::string DialogText(const std::string& below) {
        return At("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/" + below)
            .GetComponent<Text>()
            ->text;
    }
    // A tap on the middle of a widget: canvas units are screen pixels on the headless screen.
    void Tap(const std::string& path) {
        GameObject& widget = At(path);
        const RectTransform& rect = *widget.rect();
        Vec3 world = widget.position();
        float perUnit = 1080.0f / 10.0f;
        // The position is that of the pivot, measured from the screen's centre at 960,540 with 108
        // pixels to a world unit; the last term moves from the pivot to the middle. With world x
        // 2, pivot x 0 and width 200 this gives 216 + 960 + 100 = 1276.
        Vec2 middle{world.x * perUnit + 960 + (0.5f - rect.pivot.x) * rect.sizeDelta.x,
                    world.y * perUnit + 540 + (0.5f - rect.pivot.y) * rect.sizeDelta.y};
        // Press and release fall in separate frames, so a Tap takes 2 frames.
        engine->input().PointerDown(middle);
        engine.Step();
        engine->input().PointerUp(middle);
        engine.Step();
    }
    void Back() {
        engine->input().PressBack();
        engine.Step();
    }
};

TEST_F(StartToHome, TheFirstRunReachesTheHomeScreenWithMusicAndAsksBeforeQuitting) {
    Start();
    EXPECT_EQ(engine->prefs.GetInt("appStartedNumber"), 1);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(Transition(), "Clear") << "the first home screen is not uncovered";

    Back();
    ASSERT_TRUE(At("Canvas/PopUps/PopUpDialog").activeSelf());
    EXPECT_EQ(DialogText("HeaderHolder/TextHeader"), "Exit Game");
    EXPECT_EQ(DialogText("ContentHolder/TextBG/TextMessage"),
              "Are you sure you want to exit the game?");
    // Half a second for the dialog to open before it is answered.
    engine.Step(30);
    Back();
    engine.Step(30);
    EXPECT_FALSE(At("Canvas/PopUps/PopUpDialog").activeSelf()) << "back pressed no";

    Back();
    engine.Step(30);
    Tap("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    EXPECT_TRUE(engine->application.quitRequested);
}

TEST_F(StartToHome, EverySceneChangeGoesThroughTheTransitionAndTheLoadingScene) {
    Start();
    Tap("Canvas/MainMenu/AnimationHolder/ButtonsHolder/PlayButton");
    EXPECT_EQ(Transition(), "TransitionShow");
    double covering = Reach("LoadingScene", 1);
    double loading = Reach("03_CharacterSelection", 2);
    EXPECT_GE(loading, 0.3) << "the loading screen is seen";
    engine.Step();
    EXPECT_EQ(Transition(), "TransitionHide");
    // Starts at 1 for the frame stepped just above; the limit of 120 ends the loop if the catcher
    // stays active.
    int uncovering = 1;
    while (At("Canvas/TransitionScreenHolder/AnimationHolder/InputCatcher").activeSelf() &&
           uncovering < 120) {
        engine.Step();
        ++uncovering;
    }
    EXPECT_LE(covering + loading + uncovering / 60.0, 1.0)
        << "a scene change takes a second at most";

    engine.Step(40);
    Back();
    engine.Step(30);
    ASSERT_EQ(DialogText("HeaderHolder/TextHeader"), "Home");
    Tap("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes");
    Reach("LoadingScene", 1);
    Reach("02_HomeScreen", 2);
    engine.Step();
    EXPECT_EQ(Transition(), "TransitionHide");
    EXPECT_TRUE(engine.Logged("Music is allready playing: GameplayMusic"));

    engine.Step(40);
    Tap("Canvas/MainMenu/AnimationHolder/ButtonsHolder/CollectionButton");
    Reach("11_Collection", 3);
    EXPECT_EQ(GlobalVariables::previousScene, "02_HomeScreen");
}

// From the first tap of a scene change until the next scene is uncovered the transition screen
// catches every touch: a second button tapped 0.1 s later, or the same one tapped twice, starts
// nothing more, and the new scene's buttons wait until it is uncovered. Then the back key takes
// the credits back home.
TEST_F(StartToHome, TapsDuringATransitionReachNoScene) {
    const std::string buttons = "Canvas/MainMenu/AnimationHolder/ButtonsHolder/";
    Start();
    // Three taps of 2 frames and the pause of 2 make up the 8 frames taken off the cover time
    // below: 0.3 s is 18 frames, so about 10 are left for Reach.
    Tap(buttons + "InfoButton");
    Tap(buttons + "InfoButton");
    engine.Step(2);
    Tap(buttons + "PlayButton");
    EXPECT_EQ(GlobalVariables::sceneToLoad, "Credits");
    // The cover takes 0.3 s from the first tap, not from a later one.
    EXPECT_NEAR(Reach("LoadingScene", 1), 0.3 - 8 / 60.0, 1.5 / 60);
    Reach("Credits", 2);
    engine.Step();
    Tap("Canvas/UIButtonsHolder/ButtonBack");
    // A second is longer than the 0.3 s cover, so had the tap counted, Credits would no longer be
    // the active scene.
    engine.Step(60);
    EXPECT_EQ(Active(), "Credits") << "the back button was tapped while uncovering";
    EXPECT_EQ(Transition(), "TransitionHide");

    Back();
    Reach("02_HomeScreen", 3);
}

TEST_F(StartToHome, TheSoundButtonSilencesAndTheChoiceHoldsAtTheNextStart) {
    Start([](Prefs& p) { p.SetInt("appStartedNumber", 4); });
    EXPECT_EQ(engine->prefs.GetInt("appStartedNumber"), 5);
    Tap("Canvas/MainMenu/AnimationHolder/ButtonsHolder/SoundButton");
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(At("Canvas/MainMenu/AnimationHolder/ButtonsHolder/SoundButton/Off").activeSelf());
    // The default of -1 tells a stored 0 from a value that was never written.
    EXPECT_EQ(engine->prefs.GetInt("SoundOn", -1), 0);
    EXPECT_EQ(engine->prefs.GetInt("MusicOn", -1), 0);
}

TEST_F(StartToHome, ANextStartWithSoundStoredOffStaysSilent) {
    Start([](Prefs& p) { p.SetInt("SoundOn", 0), p.SetInt("MusicOn", 0); });
    EXPECT_FALSE(MusicPlaying());
    EXPECT_TRUE(At("Canvas/MainMenu/AnimationHolder/ButtonsHolder/SoundButton/Off").activeSelf());
}

TEST_F(StartToHome, AContentTypoInASceneNameReturnsToTheHomeScreen) {
    Start();
    // Asks the menu directly for a name that no scene has; the loading scene still comes up and
    // then gives way to the home screen.
    At("Canvas").GetComponent<MenuManager>()->LoadAdequateScene("04_DresUp");
    Reach("LoadingScene", 1);
    EXPECT_GE(Reach("02_HomeScreen", 3), 0.3);
    EXPECT_TRUE(engine.Logged("Can't load scene: '04_DresUp'"));
    engine.Step();
    EXPECT_EQ(Transition(), "TransitionHide");
}

} // namespace
