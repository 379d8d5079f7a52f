// The scene's menu manager, on the root UI object "Canvas": scene changes through the
// transition screen, popups and menus, the back key and the questions before leaving.
#pragma once

#include "core/GameStatic.h"
#include "core/Menu.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <string>
#include <vector>

class SpellBook;

class MenuManager : public platform::Behaviour {
public:
    platform::Ref<Menu> currentMenu;
    platform::Ref<Menu> currentPopUpMenu;
    // Switched off before the first frame; also the popups the back key closes, last first.
    std::vector<platform::Ref<platform::GameObject>> disabledObjects;
    // Home-screen starts in this run; the first comes from the splash and is not uncovered.
    static inline GameStatic<int> mainSceneLoadCount{0};
    // Shown beside the home and the exit questions, so that a child who cannot read them yet
    // knows what is asked (a house, a door).
    platform::Ref<platform::Picture> homeQuestionPicture;
    platform::Ref<platform::Picture> exitQuestionPicture;

    // Covers the scene; the cover animation's last frame goes on to the loading scene.
    void LoadAdequateScene(const std::string& nameOfScene);
    void LoadScene(const std::string& levelName);
    void LoadSceneAsync(const std::string& levelName);
    void ButtonHome();
    void GoToHomeScreen();

    void ShowPopUpMenu(platform::GameObject* menu);
    void ClosePopUpMenu(platform::GameObject* menu);
    void GlimpsePopUpMenu(platform::GameObject* menu);
    void ShowPopUpMessage(const std::string& messageTitleText, const std::string& messageText);
    void ShowPopUpMessageTitleText(const std::string& messageTitleText);
    void ShowPopUpMessageCustomMessageText(const std::string& messageText);
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText);
    // The question with a picture of what it is about, beside its words.
    void ShowPopUpDialog(const std::string& dialogTitleText, const std::string& dialogMessageText,
                         const platform::Ref<platform::Picture>& picture);
    void ShowPopUpDialogTitleText(const std::string& dialogTitleText);
    void ShowPopUpDialogCustomMessageText(const std::string& dialogMessageText);
    void ShowPopUpBattle(const std::string& dialogTitleText, const std::string& dialogMessageText);

    void ShowMenu(platform::GameObject* menu);
    void CloseMenu(platform::GameObject* menu);
    void EnableObject(platform::GameObject* object);
    void DisableObject(platform::GameObject* object);

    void ButtonClickSound();
    void ShowMessage(const std::string& message);
    void OpenURL(const std::string& url);
    void OpenPrivacyPolicyLink();
    void ShowVideoReward();
    void ActionInterstitialHome();
    void ActionInterstitialNext();

    // The scene is being left: no touch reaches the interface and the back key does nothing
    // until the next scene is there.
    void StopTouches();

    // Brews the open page's recipe: the cauldron follows a second later, the book closing.
    // The book defines and registers it, so the menus need not know the book.
    void SelectPotionRecipe(SpellBook* book);
    // Brews the recipe of that asset name below "PotionRecipes/Creatures/", at once.
    void SelectPotionRecipe(const std::string& recipeName);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;
    void Update() override;

private:
    platform::Routine HidePopUp(platform::Ref<platform::GameObject> menu);
    platform::GameObject& Child(std::string_view path) const;
    void SetText(std::string_view path, const std::string& text) const;
    // Replaces the yes button's code callbacks with that action and asks, the picture beside.
    void AskBefore(const std::string& title, const std::string& question,
                   const platform::Ref<platform::Picture>& picture, std::function<void()> yes);
    void BackKey();
    // The interstitial 0.2 s after a button, when there is a facade to show it.
    void ShowInterstitialSoon();

    bool leaving = false;
};
