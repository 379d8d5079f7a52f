// The in-game menu's foldable button group: one button folds and unfolds it (as does a drag
// that begins on that button), the others ask to go home and open the rate popup.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Button.h"

#include <string>

class MenuManager;

class MenuButtonsController : public platform::Behaviour,
                              public platform::IBeginDragHandler,
                              public platform::IDragHandler {
public:
    platform::Ref<platform::Animator> menuButtonsAnimator;
    platform::Ref<MenuManager> menuManager;

    // The button of that name below "AnimationHolder", or null with a log line saying why.
    platform::Button* GetMenuButton(const std::string& buttonName) const;

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    void ShowHideMenuButtons();
    void HomeButton();
    void RateUs();
    void Wire(const std::string& buttonName, void (MenuButtonsController::*action)());
};
