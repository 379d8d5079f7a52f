/*
 * Runs a scene's popups, menus, back key and departures, finding its objects by their path below
 * this manager's own object. Popups open through ShowPopUpMenu and close through ClosePopUpMenu,
 * which share the global pause flag and a hide routine named after the panel. Questions go through
 * AskBefore, which gives the yes button its action before the dialog is shown. Leaving through
 * LoadAdequateScene records the target in GlobalVariables, stops input and plays the cover
 * animation. Describe registers the operations under their names.
 */
#include "core/MenuManager.h"

#include "audio/SoundManager.h"
#include "brewing/PotionRecipe.h"
#include "core/AdsPort.h"
#include "core/GamePrefs.h"
#include "core/GlobalVariables.h"
#include "core/ParentGate.h"
#include "core/SceneChange.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"

#include "platform/content/ComponentArgument.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/Input.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* homeScene = "02_HomeScreen";
constexpr const char* transition = "TransitionScreenHolder/AnimationHolder";
constexpr const char* popUpMessage = "PopUps/PopUpMessage";
constexpr const char* popUpDialog = "PopUps/PopUpDialog";
constexpr const char* popUpBattle = "PopUps/PopUpBattle";
// Paths that begin with a slash are appended to a popup's path by the Path helper; those without
// one are looked up below the popup or the canvas directly.
constexpr const char* headerText = "/AnimationHolder/Body/HeaderHolder/TextHeader";
constexpr const char* messageText = "/AnimationHolder/Body/ContentHolder/TextBG/TextMessage";
constexpr const char* dialogTitleText =
    "/AnimationHolder/Body/HeaderHolder/HeaderTextBG/TextHeader";
// Ends in TextHeader like the header paths, but it is the body text of the battle popup.
constexpr const char* battleText = "/AnimationHolder/Body/ContentHolder/TextBG/TextHeader";
constexpr const char* buttonYes = "AnimationHolder/Body/ButtonsHolder/ButtonYes";
constexpr const char* buttonNo = "AnimationHolder/Body/ButtonsHolder/ButtonNo";
constexpr const char* buttonOk = "AnimationHolder/Body/ButtonsHolder/ButtonOk";
constexpr const char* buttonExit = "AnimationHolder/Body/ButtonExit";
constexpr const char* buttonBack = "UIButtonsHolder/ButtonBack";
constexpr const char* dialogPicture = "/AnimationHolder/Body/ContentHolder/Picture";
constexpr const char* hidePopUp = "HidePopUp";

// One hide routine per panel, so showing one popup leaves another's closing alone.
std::string HideRoutine(const platform::GameObject& panel) {
    // ClosePopUpMenu starts the routine under this name and ShowPopUpMenu stops it by the same
    // name, so both must build it here.
    return std::string(hidePopUp) + " " + panel.path();
}

bool OnHomeScreen() {
    return platform::SceneManager::ActiveSceneName() == homeScene;
}

std::string Path(const char* popUp, const char* below) {
    return std::string(popUp) + below;
}

} // namespace

platform::GameObject& MenuManager::Child(std::string_view path) const {
    return SceneLookup::Child(*gameObject(), path);
}

void MenuManager::SetText(std::string_view path, const std::string& text) const {
    SceneLookup::Below<platform::Text>(*gameObject(), path).SetText(text);
}

// Start raises mainSceneLoadCount only after this has run, so the run's first home screen still
// reads 0 and plays no uncover animation. The second one reads 1 and does, as does any other scene
// whatever the count.
void MenuManager::Awake() {
    // A new scene's game has not ended yet, whatever the last one left.
    GlobalVariables::gameFinished = false;
    GlobalVariables::celebrating = false;
    // The first home screen of a run follows the splash, which has no cover to lift.
    if (mainSceneLoadCount > 0 || !OnHomeScreen())
        SceneLookup::Below<platform::Animator>(*gameObject(), transition).Play("TransitionHide");
}

// Does all its work in one go and returns an empty routine, as there is nothing to wait for.
platform::Routine MenuManager::Start() {
    if (OnHomeScreen()) {
        ++mainSceneLoadCount;
        if (SoundManager* sounds = SoundManager::Instance())
            sounds->Play_Music(AudioName::GameplayMusic);
        SceneLookup::At<platform::Animator>("Canvas/MainMenu/AnimationHolder/Logo/AnimationHolder")
            .Play("LogoIdle");
    }
    for (auto& object : disabledObjects)
        if (object) object->SetActive(false);
    // The home screen test comes first, so the stored rating is read and the button looked up only
    // there.
    if (OnHomeScreen() && GamePrefs::AlreadyRated())
        Child("MainMenu/AnimationHolder/ButtonsHolder/RateButton").SetActive(false);
    return {};
}

void MenuManager::Update() {
    if (platform::Input::GetButtonDown("Cancel")) BackKey();
}

void MenuManager::BackKey() {
    // Switching off the raycasters stops touches but not this key, so the key needs its own check.
    // Without it, a press during the cover animation could open a question over a scene already
    // being left.
    if (leaving) return;
    // One press acts on the open popup nearest the end of the list, and on nothing else.
    for (auto it = disabledObjects.rbegin(); it != disabledObjects.rend(); ++it) {
        platform::GameObject* popUp = it->Get();
        if (!popUp || !popUp->activeInHierarchy()) continue;
        const char* answer = nullptr;
        // The dialog test matches the text anywhere in the name, so variants of the dialog count
        // too, while the message popup must have exactly its name. A dialog is answered with no,
        // so the back key never confirms a question.
        if (popUp->name().find("PopUpDialog") != std::string::npos)
            answer = buttonNo;
        else if (popUp->name() == "PopUpMessage")
            answer = buttonOk;
        else if (popUp->Find(buttonExit))
            answer = buttonExit;
        // Invoking the button's own event makes the key do what a tap on that button does. An open
        // popup with none of these buttons still uses up the press, so the question about leaving
        // does not appear on top of it.
        if (answer) SceneLookup::Below<platform::Button>(*popUp, answer).onClick.Invoke();
        return;
    }
    if (OnHomeScreen())
        AskBefore("Exit Game", "Are you sure you want to exit the game?", exitQuestionPicture,
                  [] { platform::Application::Quit(); });
    else if (gameObject()->Find("UIButtonsHolder/ButtonHome"))
        ButtonHome();
    // On Android the back key is the way back: a screen with a back button presses it.
    else if (gameObject()->Find(buttonBack))
        SceneLookup::Below<platform::Button>(*gameObject(), buttonBack).onClick.Invoke();
}

// The yes button is shared by every question asked this way, so its earlier listeners have to go
// first. Otherwise, after a home question answered with no, a yes to the exit question would run
// the trip home as well.
void MenuManager::AskBefore(const std::string& title, const std::string& question,
                            const platform::Ref<platform::Picture>& picture,
                            std::function<void()> yes) {
    platform::SceneEvent& onYes =
        SceneLookup::Below<platform::Button>(Child(popUpDialog), buttonYes).onClick;
    onYes.RemoveAllListeners();
    onYes.AddListener(*this, std::move(yes));
    ShowPopUpDialog(title, question, picture);
}

// The overload with two texts hides the picture and opens the dialog; this one then fills the
// picture in and switches it on again, unless the reference is empty.
void MenuManager::ShowPopUpDialog(const std::string& dialogTitle, const std::string& dialogText,
                                  const platform::Ref<platform::Picture>& picture) {
    ShowPopUpDialog(dialogTitle, dialogText);
    // A dialog drawn without a place for a picture shows its texts alone.
    if (platform::GameObject* shown = gameObject()->Find(Path(popUpDialog, dialogPicture))) {
        SceneLookup::Required(shown->GetComponent<platform::Image>(), dialogPicture).picture =
            picture;
        shown->SetActive(static_cast<bool>(picture));
    }
}

// Example: in scene B with previousScene "A", a call with previousScene itself sets sceneToLoad to
// "A" and then previousScene to "B". In the reverse order the reference would already read "B",
// and the current scene would be loaded again.
void MenuManager::LoadAdequateScene(const std::string& nameOfScene) {
    // The name may be previousScene itself (the collection's way back): read it before writing.
    GlobalVariables::sceneToLoad = nameOfScene;
    GlobalVariables::previousScene = platform::SceneManager::ActiveSceneName();
    StopTouches();
    SceneLookup::Below<platform::Animator>(*gameObject(), transition).Play("TransitionShow");
}

// Goes straight to the scene change: it plays no cover animation, and sceneToLoad and
// previousScene keep their values.
void MenuManager::LoadScene(const std::string& levelName) {
    if (levelName.empty()) {
        platform::Log::Error("Can't load scene: Level name to set");
        return;
    }
    StartRoutine(SceneChange::Load(levelName));
}

void MenuManager::LoadSceneAsync(const std::string& levelName) {
    if (levelName.empty()) {
        platform::Log::Error("Can't load scene: Level name to set");
        return;
    }
    StartRoutine(SceneChange::LoadInBackground(levelName));
}

void MenuManager::ButtonHome() {
    ButtonClickSound();
    AskBefore("Home", "Are you sure you want to go back?", homeQuestionPicture,
              [this] { GoToHomeScreen(); });
}

// Gives up the current brew. The reset leaves previousScene alone, and LoadAdequateScene then sets
// it to the scene being left.
void MenuManager::GoToHomeScreen() {
    GlobalVariables::ResetGlobalVariables();
    LoadAdequateScene(homeScene);
}

void MenuManager::ShowPopUpMenu(platform::GameObject* menu) {
    GlobalVariables::paused = true;
    ButtonClickSound();
    platform::GameObject& panel = SceneLookup::Required(menu, "the popup");
    // A popup reopened while it is still closing would otherwise be switched off by the hide
    // routine when its wait ends.
    StopRoutine(HideRoutine(panel));
    panel.SetActive(true);
    currentPopUpMenu = &SceneLookup::On<Menu>(panel, panel.name());
    currentPopUpMenu->SetIsOpen(true);
}

// The pause ends at once, while the panel stays active until its hide routine has finished
// waiting.
void MenuManager::ClosePopUpMenu(platform::GameObject* menu) {
    GlobalVariables::paused = false;
    ButtonClickSound();
    platform::GameObject& panel = SceneLookup::Required(menu, "the popup");
    StartRoutine(HideRoutine(panel), HidePopUp(&panel));
}

// Takes the reference by value, so the routine keeps its own copy across the wait; the caller's
// pointer variable is gone by then.
platform::Routine MenuManager::HidePopUp(platform::Ref<platform::GameObject> menu) {
    Menu& panel = SceneLookup::On<Menu>(*menu, "the popup");
    panel.SetIsOpen(false);
    // The state it is in now: the closing state begins only at the next animation step.
    float length = panel.animator().GetCurrentAnimatorStateInfo(0).length;
    co_await platform::Seconds(length);
    menu->SetActive(false);
}

// Closes after 5 seconds through the ordinary path, so the click sound plays a second time and the
// pause ends then.
void MenuManager::GlimpsePopUpMenu(platform::GameObject* menu) {
    ShowPopUpMenu(menu);
    platform::Ref<platform::GameObject> glimpsed = menu;
    Timer::Schedule(*this, 5, [this, glimpsed] { ClosePopUpMenu(glimpsed.Get()); });
}

// Sets the title first, because the second call also opens the popup; both texts are in place when
// it appears.
void MenuManager::ShowPopUpMessage(const std::string& messageTitleText,
                                   const std::string& messageText) {
    ShowPopUpMessageTitleText(messageTitleText);
    ShowPopUpMessageCustomMessageText(messageText);
}

void MenuManager::ShowPopUpMessageTitleText(const std::string& messageTitleText) {
    SetText(Path(popUpMessage, headerText), messageTitleText);
}

// Opens the popup too, with whatever title was set last. Here messageText is the path constant,
// which a parameter of that name would hide.
void MenuManager::ShowPopUpMessageCustomMessageText(const std::string& text) {
    SetText(Path(popUpMessage, messageText), text);
    ShowPopUpMenu(&Child(popUpMessage));
}

void MenuManager::ShowPopUpDialog(const std::string& dialogTitle, const std::string& dialogText) {
    // A question of its own has no picture until its asker gives one.
    if (platform::GameObject* shown = gameObject()->Find(Path(popUpDialog, dialogPicture)))
        shown->SetActive(false);
    SetText(Path(popUpDialog, headerText), dialogTitle);
    ShowPopUpDialogCustomMessageText(dialogText);
}

void MenuManager::ShowPopUpDialogTitleText(const std::string& dialogTitle) {
    SetText(Path(popUpDialog, dialogTitleText), dialogTitle);
}

// Opens the dialog without touching the yes button, so its listeners stay as they were last set.
void MenuManager::ShowPopUpDialogCustomMessageText(const std::string& dialogText) {
    SetText(Path(popUpDialog, messageText), dialogText);
    ShowPopUpMenu(&Child(popUpDialog));
}

void MenuManager::ShowPopUpBattle(const std::string& dialogTitle, const std::string& dialogText) {
    SetText(Path(popUpBattle, headerText), dialogTitle);
    SetText(Path(popUpBattle, battleText), dialogText);
    ShowPopUpMenu(&Child(popUpBattle));
}

// Unlike a popup, the previous menu is switched off at once, without waiting for a closing
// animation. Asking for the menu already shown closes it and opens it again.
void MenuManager::ShowMenu(platform::GameObject* menu) {
    if (currentMenu) {
        currentMenu->SetIsOpen(false);
        currentMenu->gameObject()->SetActive(false);
    }
    platform::GameObject& panel = SceneLookup::Required(menu, "the menu");
    currentMenu = &SceneLookup::On<Menu>(panel, panel.name());
    panel.SetActive(true);
    currentMenu->SetIsOpen(true);
}

// Leaves currentMenu as it is, so the next ShowMenu closes this menu once more before showing its
// own.
void MenuManager::CloseMenu(platform::GameObject* menu) {
    if (!menu) return;
    SceneLookup::On<Menu>(*menu, menu->name()).SetIsOpen(false);
    menu->SetActive(false);
}

void MenuManager::EnableObject(platform::GameObject* object) {
    // activeSelf is the object's own switch: an object under an inactive parent can already be on
    // and is then left alone.
    if (object && !object->activeSelf()) object->SetActive(true);
}

void MenuManager::DisableObject(platform::GameObject* object) {
    platform::Log::Info("Disable Object");
    if (object && object->activeSelf()) object->SetActive(false);
}

void MenuManager::ButtonClickSound() {
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::ButtonClick);
}

void MenuManager::ShowMessage(const std::string& message) {
    platform::Log::Info(message);
}

void MenuManager::OpenURL(const std::string& url) {
    ParentGate::OpenLink(url);
}

void MenuManager::OpenPrivacyPolicyLink() {
    OpenURL(SceneLookup::Required(AdsPort::Instance(), "AdsManager").policyLink());
}

void MenuManager::ShowVideoReward() {
    if (AdsPort* ads = AdsPort::Instance()) ads->ShowVideoReward();
}

void MenuManager::ActionInterstitialHome() {
    ShowInterstitialSoon();
}

void MenuManager::ActionInterstitialNext() {
    ShowInterstitialSoon();
}

// The facade is looked up again when the timer fires instead of being kept from the first check,
// since it may be gone 0.2 seconds later.
void MenuManager::ShowInterstitialSoon() {
    if (!AdsPort::Instance()) return;
    Timer::Schedule(*this, 0.2f, [] {
        if (AdsPort* ads = AdsPort::Instance()) ads->ShowInterstitial();
    });
}

// Sets up the brew before the scene change, so the potion scene finds its recipe chosen. The last
// unlocked creature is forgotten even when no recipe of that name is found.
void MenuManager::SelectPotionRecipe(const std::string& recipeName) {
    GlobalVariables::lastCreatureUnlocked.clear();
    auto* recipe = platform::Resources::Load<PotionRecipe>("PotionRecipes/Creatures/" + recipeName);
    // Nothing to brew: the scene stays as it is, touches included.
    if (!recipe) {
        platform::Log::Error("No recipe named '" + recipeName + "' to brew");
        return;
    }
    GlobalVariables::ChoosePotionRecipe(*recipe);
    platform::Log::Info("SelectedPotionRecipe: " + recipe->name());
    StopTouches();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(AudioName::Correct2);
    LoadAdequateScene("06_PotionMaking");
}

// Goes through all roots of the scene, as raycasters may also sit outside this canvas. Nothing
// here turns them on again or clears leaving, so call it only when the scene is really being left;
// a second call changes nothing more.
void MenuManager::StopTouches() {
    leaving = true;
    for (auto& root : gameObject()->scene()->roots())
        for (auto* raycaster : root->GetComponentsInChildren<platform::GraphicRaycaster>(true))
            raycaster->SetEnabled(false);
}

void MenuManager::Describe(platform::TypeInfo& type) {
    type.Field("disabledObjects", &MenuManager::disabledObjects);
    type.Field("homeQuestionPicture", &MenuManager::homeQuestionPicture);
    type.Field("exitQuestionPicture", &MenuManager::exitQuestionPicture);
    type.Operation("LoadAdequateScene", &MenuManager::LoadAdequateScene);
    type.Operation("LoadScene", &MenuManager::LoadScene);
    type.Operation("LoadSceneAsync", &MenuManager::LoadSceneAsync);
    // These three take the scene's name as their argument, unlike the home screen below, which the
    // code names itself.
    for (auto operation : {"LoadAdequateScene", "LoadScene", "LoadSceneAsync"})
        type.NamesScene(operation);
    type.LoadsScene(homeScene);
    type.Operation("ButtonHome", &MenuManager::ButtonHome);
    type.Operation("ShowPopUpMenu", &MenuManager::ShowPopUpMenu);
    type.Operation("ClosePopUpMenu", &MenuManager::ClosePopUpMenu);
    type.Operation("GlimpsePopUpMenu", &MenuManager::GlimpsePopUpMenu);
    type.Operation("ShowPopUpMessageTitleText", &MenuManager::ShowPopUpMessageTitleText);
    type.Operation("ShowPopUpMessageCustomMessageText",
                   &MenuManager::ShowPopUpMessageCustomMessageText);
    type.Operation("ShowPopUpDialogTitleText", &MenuManager::ShowPopUpDialogTitleText);
    type.Operation("ShowPopUpDialogCustomMessageText",
                   &MenuManager::ShowPopUpDialogCustomMessageText);
    type.Operation("ShowMenu", &MenuManager::ShowMenu);
    type.Operation("CloseMenu", &MenuManager::CloseMenu);
    type.Operation("EnableObject", &MenuManager::EnableObject);
    type.Operation("DisableObject", &MenuManager::DisableObject);
    type.Operation("ButtonClickSound", &MenuManager::ButtonClickSound);
    type.Operation("ShowMessage", &MenuManager::ShowMessage);
    type.Operation("OpenURL", &MenuManager::OpenURL);
    type.Operation("OpenPrivacyPolicyLink", &MenuManager::OpenPrivacyPolicyLink);
    type.Operation("ShowVideoReward", &MenuManager::ShowVideoReward);
    type.Operation("ActionInterstitialHome", &MenuManager::ActionInterstitialHome);
    type.Operation("ActionInterstitialNext", &MenuManager::ActionInterstitialNext);
    // Spells out the transition constant with the canvas in front; change both together.
    type.Lookup("Canvas/TransitionScreenHolder/AnimationHolder");
}
