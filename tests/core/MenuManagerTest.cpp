/*
 * Runs the menu manager in small scenes written by the tests: a home screen, three other scenes
 * and a loading scene, each but the last with a transition cover and five popups. Builder
 * functions make the popups and animators, and the fixture writes them out as files before any
 * scene loads. The tests then press back, click buttons or call the manager, step frames, and
 * check popups, animator states, log lines and the shared GlobalVariables. Clip lengths set in the
 * fixture fix the timing, so the step counts in the tests depend on them.
 */
#include "audio/SoundRig.h"
#include "support/GameTest.h"
#include "support/SceneBuilder.h"
#include "support/TestPictures.h"

#include "core/GlobalVariables.h"
#include "core/MenuManager.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace platform;

namespace {

using build::Component;
using build::Map;
using Objects = std::vector<build::Object>;

// An object showing a text the manager writes.
build::Object Texted(const std::string& name) {
    return build::Object(name).Add(Component("Text"));
}

// A button whose click makes these calls.
build::Object Calling(const std::string& name, const build::Value& calls) {
    return build::Object(name).Add(Component("Button", {{"onClick", calls}}));
}

// The target has no leading slash and is read from the Canvas, as are the manager's
// disabledObjects; a leading slash starts at the scene's root objects instead.
build::Value Closes(const std::string& popUp) {
    return {Map{{"target", "PopUps/" + popUp}, {"call", "Menu.ClosePopUpButton"}}};
}

// A popup panel with every text the manager writes, the given buttons and extra body parts.
build::Object PopUp(const std::string& name, const Objects& buttons = {},
                    const Objects& body = {}) {
    // The object names form the paths by which the tests, and the manager, reach the texts, the
    // picture and the buttons, so renaming one breaks both. TextHeader occurs three times, each
    // under a different parent.
    build::Object buttonsHolder("ButtonsHolder");
    for (const build::Object& button : buttons)
        buttonsHolder.Add(button);
    build::Object inside("Body");
    inside
        .Add(build::Object("HeaderHolder")
                 .Add(Texted("TextHeader"))
                 .Add(build::Object("HeaderTextBG").Add(Texted("TextHeader"))))
        .Add(build::Object("ContentHolder")
                 .Add(build::Object("Picture").Add(Component("Image")))
                 .Add(build::Object("TextBG").Add(Texted("TextMessage")).Add(Texted("TextHeader"))))
        .Add(buttonsHolder);
    // Extra parts sit directly in Body, beside ButtonsHolder; the rate popup has its exit button
    // here, so back must find a button in that place too.
    for (const build::Object& part : body)
        inside.Add(part);
    return build::Object(name)
        .Add(Component("Animator", {{"controller", "Test/PopUp"}}))
        .Add(Component("Menu"))
        .Add(build::Object("AnimationHolder").Add(inside));
}

// An animator state, playing that clip when one is given.
Map State(const std::string& name, const std::string& clip = "") {
    Map state{{"name", name}};
    // Without a clip the key is left out altogether, giving a state that just rests.
    if (!clip.empty()) state.Set("clip", clip);
    return state;
}

// A popup controller's move between states when IsOpen turns to that value.
Map OnIsOpen(const std::string& from, const std::string& to, bool isOpen) {
    Map condition{{"parameter", "IsOpen"}};
    // A condition that names no value stands for true, so only the false case writes one.
    if (!isOpen) condition.Set("value", false);
    return {{"from", from}, {"to", to}, {"conditions", {condition}}};
}

// Home and two other scenes with a transition screen and popups, the loading scene between.
class Menus : public GameTest {
protected:
    Menus() {
        // The event sits at the very end of the clip, so the scene change starts when the screen
        // is fully covered, 30 frames after TransitionShow begins.
        Asset("Test/Cover",
              Component(
                  "AnimationClip",
                  {{"length", 0.5}, {"events", {Map{{"time", 0.5}, {"operation", "LoadScene"}}}}}));
        Asset("Test/Uncover", Component("AnimationClip", {{"length", 0.5}}));
        // No transitions are listed, so a state changes only when code plays another. Clear comes
        // first and is where the animator rests until then.
        Asset("Test/Transition", Component("AnimatorController",
                                           {{"states",
                                             {State("Clear"), State("TransitionShow", "Test/Cover"),
                                              State("TransitionHide", "Test/Uncover")}}}));
        // Opening takes 18 frames and closing 15. The tests wait 30 steps where either has to be
        // over, and 10 where a popup must still be closing.
        Asset("Test/Opening", Component("AnimationClip", {{"length", 0.3}}));
        Asset("Test/Closing", Component("AnimationClip", {{"length", 0.25}}));
        // The move from Close back to Open lets a popup shown again during its closing animation
        // reopen. Closed is only the starting state: nothing leads back to it.
        Asset("Test/PopUp",
              Component("AnimatorController",
                        {{"parameters", {Map{{"name", "IsOpen"}, {"type", "Bool"}}}},
                         {"states",
                          {State("Closed"), State("Open", "Test/Opening"),
                           State("Close", "Test/Closing")}},
                         {"transitions",
                          {OnIsOpen("Closed", "Open", true), OnIsOpen("Close", "Open", true),
                           OnIsOpen("Open", "Close", false)}}}));
        // Still comes first, so finding LogoIdle proves that the manager played it.
        Asset("Test/Logo",
              Component("AnimatorController", {{"states", {State("Still"), State("LogoIdle")}}}));
        build::Object logo("Logo");
        logo.Add(build::Object("AnimationHolder")
                     .Add(Component("Animator", {{"controller", "Test/Logo"}})));
        Scene(
            "02_HomeScreen",
            {build::Object("MainMenu")
                 .Add(build::Object("AnimationHolder")
                          .Add(logo)
                          .Add(build::Object("ButtonsHolder").Add(build::Object("RateButton"))))});
        // The home button under UIButtonsHolder is what makes back ask about going home here;
        // 06_Plain has no such holder, and Credits has a back button instead.
        Scene("04_DressUp", {build::Object("UIButtonsHolder").Add(build::Object("ButtonHome"))});
        Scene("06_Plain", {});
        Scene("Credits", {build::Object("UIButtonsHolder")
                              .Add(Calling("ButtonBack", {Map{{"target", "/Canvas"},
                                                              {"call", "MenuManager.ShowMessage"},
                                                              {"arg", "went back"}}}))});
        for (const char* picture : {"House", "Door"})
            engine.WriteFile(std::string("resources/Test/") + picture + ".svg", pictures::blank);
        // A scene change passes through this scene, so without the file no test could reach its
        // target by LoadAdequateScene.
        engine.WriteFile(
            "scenes/LoadingScene.yaml",
            build::SceneFile({build::Object("Loading").Add(Component("LoadingScene"))}));
    }
    void Asset(const std::string& path, const Component& asset) {
        engine.WriteFile("resources/" + path + ".yaml", build::AssetFile(asset));
    }
    void Scene(const std::string& name, const Objects& extra) {
        build::Object popUps("PopUps");
        // PopUpPlain gets no button at all, so back has nothing to press in it. The others, apart
        // from PopUpBattle, have a button that closes them, each in its own place or under its own
        // name.
        popUps.Add(PopUp("PopUpPlain"))
            .Add(PopUp("PopUpRate", {}, {Calling("ButtonExit", Closes("PopUpRate"))}))
            .Add(PopUp("PopUpMessage", {Calling("ButtonOk", Closes("PopUpMessage"))}))
            .Add(
                PopUp("PopUpDialog", {Calling("ButtonYes", {Map{{"target", "."},
                                                                {"call", "MenuManager.ShowMessage"},
                                                                {"arg", "yes from content"}}}),
                                      Calling("ButtonNo", Closes("PopUpDialog"))}))
            .Add(PopUp("PopUpBattle"));
        build::Object canvas("Canvas");
        // PopUpBattle is missing from disabledObjects on purpose: it stays switched on, which
        // shows that the manager touches only the popups listed.
        canvas
            .Add(Component("MenuManager", {{"homeQuestionPicture", "Test/House"},
                                           {"exitQuestionPicture", "Test/Door"},
                                           {"disabledObjects",
                                            {"PopUps/PopUpPlain", "PopUps/PopUpRate",
                                             "PopUps/PopUpMessage", "PopUps/PopUpDialog"}}}))
            .Add(build::Object("TransitionScreenHolder")
                     .Add(build::Object("AnimationHolder")
                              .Add(Component("Animator", {{"controller", "Test/Transition"}}))
                              .Add(Component("AnimEvents"))))
            .Add(popUps);
        // The extra objects become children of the Canvas, next to the popups, where the manager
        // looks for the home and back buttons.
        for (const build::Object& object : extra)
            canvas.Add(object);
        engine.WriteFile("scenes/" + name + ".yaml", build::SceneFile({canvas}));
    }
    void Load(const std::string& name) {
        // ASSERT_TRUE leaves only this helper, not the test that called it; the logged lines are
        // printed to explain a failed load.
        ASSERT_TRUE(engine->scenes.LoadNow(name)) << testing::PrintToString(engine.lines);
        engine.Step();
    }

    MenuManager& Manager() {
        // Looked up anew on each call, because a scene change replaces the Canvas and a kept
        // reference would dangle.
        return *GameObject::FindInScenes("Canvas")->GetComponent<MenuManager>();
    }
    GameObject& Object(const std::string& path) { return *GameObject::FindInScenes(path, true); }
    std::string StateOf(const std::string& path) {
        return Object(path).GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name;
    }
    std::string TextOf(const std::string& path) { return Object(path).GetComponent<Text>()->text; }
    bool Shown(const std::string& popUp) { return Object("Canvas/PopUps/" + popUp).activeSelf(); }
    void Back() {
        engine->input().PressBack();
        // The key press is handled in the next frame, so nothing happens without this step.
        engine.Step();
    }
    void Yes() {
        // Takes no step afterwards, so the checks that follow see what the click did at once,
        // before any frame ran.
        Object("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ButtonsHolder/ButtonYes")
            .GetComponent<Button>()
            ->onClick.Invoke();
    }
    // Steps until the active scene is that one, at most that many seconds.
    bool ReachScene(const std::string& name, double seconds = 5) {
        // The name is checked before each step, so a scene already active costs no frame. A limit
        // of 0.1 seconds allows 6 frames, one of 5 seconds 300.
        for (int frame = 0; frame < seconds * 60 && SceneManager::ActiveSceneName() != name;
             ++frame)
            engine.Step();
        return SceneManager::ActiveSceneName() == name;
    }
};

TEST_F(Menus, TheFirstHomeScreenCountsPlaysMusicAndTheLogoAndStaysUncoveredAsItIs) {
    SoundRig sounds;
    engine.Step();
    Load("02_HomeScreen");
    EXPECT_EQ(MenuManager::mainSceneLoadCount, 1);
    EXPECT_TRUE(sounds.Playing("GameplayMusic"));
    EXPECT_EQ(StateOf("Canvas/MainMenu/AnimationHolder/Logo/AnimationHolder"), "LogoIdle");
    // On the first visit there is no scene change to uncover, so the cover stays in its resting
    // state.
    EXPECT_EQ(StateOf("Canvas/TransitionScreenHolder/AnimationHolder"), "Clear");
    for (auto popUp : {"PopUpPlain", "PopUpRate", "PopUpMessage", "PopUpDialog"})
        EXPECT_FALSE(Shown(popUp)) << popUp;
    EXPECT_TRUE(Shown("PopUpBattle")) << "not listed, so left as content has it";

    // The second visit in the same run does uncover the screen, and the music goes on instead of
    // starting again.
    Load("02_HomeScreen");
    EXPECT_EQ(MenuManager::mainSceneLoadCount, 2);
    EXPECT_EQ(StateOf("Canvas/TransitionScreenHolder/AnimationHolder"), "TransitionHide");
    EXPECT_TRUE(engine.Logged("Music is allready playing: GameplayMusic"));
}

TEST_F(Menus, OtherScenesUncoverOnCreation) {
    Load("06_Plain");
    EXPECT_EQ(StateOf("Canvas/TransitionScreenHolder/AnimationHolder"), "TransitionHide");
    EXPECT_EQ(MenuManager::mainSceneLoadCount, 0);
}

TEST_F(Menus, TheRateButtonHidesOnceRated) {
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        // Set before the load, because the button is shown or hidden when the home screen starts.
        if (rated) engine->prefs.SetInt("alreadyRated", 1);
        Load("02_HomeScreen");
        EXPECT_EQ(Object("Canvas/MainMenu/AnimationHolder/ButtonsHolder/RateButton").activeSelf(),
                  !rated);
    }
}

TEST_F(Menus, BackOnTheHomeScreenAsksToExitAndAnswersTheDialog) {
    Load("02_HomeScreen");
    Back();
    ASSERT_TRUE(Shown("PopUpDialog"));
    EXPECT_EQ(TextOf("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader"),
              "Exit Game");
    EXPECT_EQ(
        TextOf("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/TextBG/TextMessage"),
        "Are you sure you want to exit the game?");
    EXPECT_TRUE(GlobalVariables::paused);

    Back();
    // The pause ends as soon as closing begins, while the panel itself stays on until its
    // animation is over.
    EXPECT_FALSE(GlobalVariables::paused) << "back pressed the no button";
    engine.Step(30);
    EXPECT_FALSE(Shown("PopUpDialog"));

    Back();
    ASSERT_TRUE(Shown("PopUpDialog")) << "asked again";
    Yes();
    EXPECT_TRUE(engine->application.quitRequested);
    // The question was asked twice but yes clicked once, so one line is expected; none would mean
    // that the exit action had replaced the call from content.
    EXPECT_EQ(std::ranges::count_if(
                  engine.lines,
                  [](auto& line) { return line.find("yes from content") != std::string::npos; }),
              1)
        << "the content callback of yes stays";
}

TEST_F(Menus, BackActsOnTheLastOpenListedPopUpOnly) {
    struct Case {
        const char* popUp;
        bool closes;
    };
    // Plain has no button to press, so it stays open, yet back is still used up by it and must not
    // fall through to the exit question.
    const Case cases[] = {{"PopUpRate", true}, {"PopUpPlain", false}, {"PopUpMessage", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popUp);
        Load("02_HomeScreen");
        Manager().ShowPopUpMenu(&Object(std::string("Canvas/PopUps/") + c.popUp));
        Back();
        engine.Step(30);
        EXPECT_EQ(Shown(c.popUp), !c.closes);
        EXPECT_FALSE(Shown("PopUpDialog")) << "never also the exit question";
    }
}

TEST_F(Menus, BackInOtherScenesAsksBeforeGoingHomeOnlyWithAHomeButton) {
    Load("06_Plain");
    Back();
    EXPECT_FALSE(Shown("PopUpDialog"));

    // Any value other than Character_0, so that the reset on going home can be seen.
    GlobalVariables::selectedCharacter = "Character_2";
    Load("04_DressUp");
    Back();
    ASSERT_TRUE(Shown("PopUpDialog"));
    EXPECT_EQ(TextOf("Canvas/PopUps/PopUpDialog/AnimationHolder/Body/HeaderHolder/TextHeader"),
              "Home");
    Yes();
    // All three values are in place right after the click, long before the cover has run and the
    // scene changes.
    EXPECT_EQ(GlobalVariables::selectedCharacter, "Character_0");
    EXPECT_EQ(GlobalVariables::previousScene, "04_DressUp");
    EXPECT_EQ(GlobalVariables::sceneToLoad, "02_HomeScreen");
}

// A screen with a back button but no home button: the back key presses it, unless a popup is
// open, which it closes instead.
TEST_F(Menus, BackPressesTheBackButtonOfAScreenWithoutAHomeButton) {
    auto wentBack = [&] {
        return std::ranges::count_if(
            engine.lines, [](auto& line) { return line.find("went back") != std::string::npos; });
    };
    // Credits has a back button but no home button, so the button is pressed directly and no
    // question appears.
    Load("Credits");
    Manager().ShowPopUpMenu(&Object("Canvas/PopUps/PopUpMessage"));
    Back();
    EXPECT_EQ(wentBack(), 0);
    // The popup must be off before the next press, or back would act on the popup again.
    engine.Step(30);
    EXPECT_FALSE(Shown("PopUpMessage"));
    Back();
    EXPECT_EQ(wentBack(), 1);
    EXPECT_FALSE(Shown("PopUpDialog"));
}

// The home and exit questions show their picture beside the text; a dialog asked for by other
// code shows none, whatever was shown before.
TEST_F(Menus, QuestionsShowThePictureThatTellsThem) {
    const std::string picture =
        "Canvas/PopUps/PopUpDialog/AnimationHolder/Body/ContentHolder/Picture";
    struct Case {
        const char* scene;
        const char* shown;
    };
    for (const Case& c : {Case{"02_HomeScreen", "Test/Door"}, Case{"04_DressUp", "Test/House"}}) {
        SCOPED_TRACE(c.scene);
        Load(c.scene);
        Back();
        ASSERT_TRUE(Shown("PopUpDialog"));
        ASSERT_TRUE(Object(picture).activeSelf());
        // Compares pointers, so it relies on Resources giving the same picture object for the same
        // path.
        EXPECT_EQ(Object(picture).GetComponent<Image>()->picture.Get(),
                  Resources::Load<Picture>(c.shown));
        // Called while the question with its picture is still open, so the picture has to be
        // hidden explicitly.
        Manager().ShowPopUpDialog("Watch Video", "Do you want to watch a video?");
        EXPECT_FALSE(Object(picture).activeSelf());
    }
}

TEST_F(Menus, ASceneChangeCoversLoadsTheLoadingSceneThenTheTargetAndUncoversIt) {
    Load("02_HomeScreen");
    Manager().LoadAdequateScene("04_DressUp");
    EXPECT_EQ(StateOf("Canvas/TransitionScreenHolder/AnimationHolder"), "TransitionShow");
    // The cover needs half a second before its event loads this scene, so a limit of one second
    // leaves some slack.
    ASSERT_TRUE(ReachScene("LoadingScene", 1));
    ASSERT_TRUE(ReachScene("04_DressUp", 1.2));
    EXPECT_EQ(StateOf("Canvas/TransitionScreenHolder/AnimationHolder"), "TransitionHide");

    Manager().ButtonHome();
    Yes();
    // Covers the whole way: the cover, the loading scene and the load of the target.
    ASSERT_TRUE(ReachScene("02_HomeScreen", 3));
    engine.Step();
    EXPECT_EQ(StateOf("Canvas/TransitionScreenHolder/AnimationHolder"), "TransitionHide")
        << "hidden, since the home screen was shown before in this run";
}

// A scene being left answers nothing: a back press while the cover runs opens no question, and
// the next scene starts unpaused even when a popup of the scene left was open.
TEST_F(Menus, WhileASceneIsLeftTheBackKeyDoesNothingAndTheNextSceneIsNotPaused) {
    struct Case {
        const char* what;
        bool popUpOpen;
    };
    for (const Case& c : {Case{"back during the cover", false}, Case{"a popup left open", true}}) {
        SCOPED_TRACE(c.what);
        Load("04_DressUp");
        // Opening a popup pauses the game, and back cannot close this one, so the scene is left
        // while still paused.
        if (c.popUpOpen) Manager().ShowPopUpMenu(&Object("Canvas/PopUps/PopUpPlain"));
        Manager().LoadAdequateScene("06_Plain");
        // Five frames in, the cover still has about 25 to run, so the back press falls within the
        // change.
        engine.Step(5);
        Back();
        EXPECT_FALSE(Shown("PopUpDialog"));
        EXPECT_EQ(GlobalVariables::sceneToLoad, "06_Plain");
        ASSERT_TRUE(ReachScene("06_Plain", 2));
        EXPECT_FALSE(GlobalVariables::paused);
    }
}

TEST_F(Menus, AChangeBackToThePreviousSceneGoesThereAndRecordsTheSceneLeft) {
    Load("02_HomeScreen");
    GlobalVariables::previousScene = "04_DressUp";
    // The argument is the very variable that the call overwrites with the scene being left. The
    // target must be taken from it first; in the other order the game would load the home screen
    // again.
    Manager().LoadAdequateScene(GlobalVariables::previousScene);
    EXPECT_EQ(GlobalVariables::sceneToLoad, "04_DressUp");
    EXPECT_EQ(GlobalVariables::previousScene, "02_HomeScreen");
}

TEST_F(Menus, APopUpClosesAfterItsAnimationAndReopensIfShownWhileClosing) {
    Load("06_Plain");
    GameObject* dialog = &Object("Canvas/PopUps/PopUpDialog");
    Manager().ShowPopUpMenu(dialog);
    engine.Step(30);
    Manager().ClosePopUpMenu(dialog);
    EXPECT_FALSE(GlobalVariables::paused);
    // Closing takes 15 frames: after 10 the panel must still be on, and after 10 more it must be
    // off.
    engine.Step(10);
    EXPECT_TRUE(dialog->activeSelf()) << "still closing";
    engine.Step(10);
    EXPECT_FALSE(dialog->activeSelf());

    Manager().ShowPopUpMenu(dialog);
    engine.Step(30);
    Manager().ClosePopUpMenu(dialog);
    engine.Step(10);
    Manager().ShowPopUpMenu(dialog);
    // The first closing would have switched the panel off some 5 frames after it was shown again,
    // so 60 frames would reveal a switch-off left pending.
    engine.Step(60);
    EXPECT_TRUE(dialog->activeSelf()) << "the pending switch-off was stopped";
    EXPECT_EQ(StateOf("Canvas/PopUps/PopUpDialog"), "Open");
}

TEST_F(Menus, APopUpShownWhileAnotherClosesLetsThatOneClose) {
    Load("06_Plain");
    GameObject* dialog = &Object("Canvas/PopUps/PopUpDialog");
    GameObject* message = &Object("Canvas/PopUps/PopUpMessage");
    Manager().ShowPopUpMenu(dialog);
    engine.Step(30);
    Manager().ClosePopUpMenu(dialog);
    engine.Step(5);
    // Only the pending switch-off of the popup being shown may be stopped; stopping all of them
    // would leave the dialog on for good.
    Manager().ShowPopUpMenu(message);
    engine.Step(60);
    EXPECT_FALSE(dialog->activeSelf()) << "a closed panel left on would catch every tap";
    EXPECT_TRUE(message->activeSelf());
}

TEST_F(Menus, AGlimpsedPopUpClosesFiveSecondsLaterEvenIfClosedAndReopened) {
    Load("06_Plain");
    GameObject* message = &Object("Canvas/PopUps/PopUpMessage");
    Manager().GlimpsePopUpMenu(message);
    engine.Step(60);
    Manager().ClosePopUpMenu(message);
    engine.Step(60);
    Manager().ShowPopUpMenu(message);
    // 60 + 60 + 170 = 290 frames, just short of the 300 that make five seconds. Counting from the
    // reopening would be only 170, so the timer neither restarts nor ends with the early close.
    engine.Step(170);
    EXPECT_TRUE(message->activeSelf());
    // Now at 350 frames: the timer ran out at 300 and the closing animation needed 15 more.
    engine.Step(60);
    EXPECT_FALSE(message->activeSelf());
}

TEST_F(Menus, OneMenuAtATime) {
    Load("06_Plain");
    GameObject* plain = &Object("Canvas/PopUps/PopUpPlain");
    GameObject* battle = &Object("Canvas/PopUps/PopUpBattle");
    Manager().ShowMenu(plain);
    Manager().ShowMenu(battle);
    // No frame has run since the second menu was shown, so the first is switched off at once,
    // without a closing animation.
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_TRUE(battle->activeSelf());
    // The manager remembers the latest menu, which is how it knows what to close when the next one
    // is shown.
    EXPECT_EQ(Manager().currentMenu.Get(), battle->GetComponent<Menu>());
}

TEST_F(Menus, LoadingByNameReportsWhatCannotLoad) {
    struct Case {
        void (MenuManager::*load)(const std::string&);
        const char* name;
        const char* logged;
    };
    // The misspelt name matches no scene file; it and the empty name are tried with both ways of
    // loading, since each must report them.
    const Case cases[] = {
        {&MenuManager::LoadScene, "", "Can't load scene: Level name to set"},
        {&MenuManager::LoadSceneAsync, "", "Can't load scene: Level name to set"},
        {&MenuManager::LoadScene, "04_DresUp", "Can't load scene: '04_DresUp'"},
        {&MenuManager::LoadSceneAsync, "04_DresUp", "Can't load scene: '04_DresUp'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Load("06_Plain");
        // Clears earlier output, as two cases expect the same text and a line left from one could
        // satisfy the next.
        engine.lines.clear();
        (Manager().*c.load)(c.name);
        engine.Step(3);
        EXPECT_TRUE(engine.Logged(c.logged));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "06_Plain");
    }
    (Manager().*cases[3].load)("04_DressUp");
    // Six frames are too few for the half-second cover, so loading by name goes straight to the
    // scene.
    EXPECT_TRUE(ReachScene("04_DressUp", 0.1));
}

} // namespace
