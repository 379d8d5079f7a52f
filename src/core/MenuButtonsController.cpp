/*
 * Connects the buttons below "AnimationHolder" to their actions by object name when the scene
 * wakes. Folding is a toggle of one animator flag, while going home and rating are handed to the
 * MenuManager on "Canvas". The object names in the scene are therefore part of this code's
 * contract.
 */
#include "core/MenuButtonsController.h"

#include "core/MenuManager.h"
#include "core/SceneLookup.h"

#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/services/Log.h"

namespace {

constexpr const char* showMenuButtons = "ShowMenuButtons";

} // namespace

void MenuButtonsController::Awake() {
    menuManager = &SceneLookup::At<MenuManager>("Canvas");
    menuButtonsAnimator = &SceneLookup::Below<platform::Animator>(*gameObject(), "AnimationHolder");
    // Renaming one of these objects in the scene disconnects its button, with only a log line to
    // show for it.
    Wire("ButtonOpenMenu", &MenuButtonsController::ShowHideMenuButtons);
    Wire("ButtonHomeScreen", &MenuButtonsController::HomeButton);
    Wire("ButtonRateUs", &MenuButtonsController::RateUs);
}

void MenuButtonsController::Wire(const std::string& buttonName,
                                 void (MenuButtonsController::*action)()) {
    // A missing button is reported and left out; the others still work.
    if (platform::Button* button = GetMenuButton(buttonName))
        button->onClick.AddListener(*this, [this, action] { (this->*action)(); });
}

platform::Button* MenuButtonsController::GetMenuButton(const std::string& buttonName) const {
    // For "ButtonRateUs" the path is "AnimationHolder/ButtonRateUs", relative to this object.
    platform::GameObject* child = gameObject()->Find("AnimationHolder/" + buttonName);
    if (!child) {
        platform::Log::Info("There is no object with name: " + buttonName);
        return nullptr;
    }
    auto* button = child->GetComponent<platform::Button>();
    if (!button)
        platform::Log::Info("There is no button component on object with name: " + buttonName);
    return button;
}

void MenuButtonsController::ShowHideMenuButtons() {
    // The animator's flag is the only record of whether the group is unfolded, so button and drag
    // cannot disagree.
    menuButtonsAnimator->SetBool(showMenuButtons, !menuButtonsAnimator->GetBool(showMenuButtons));
}

void MenuButtonsController::HomeButton() {
    SceneLookup::At<MenuManager>("Canvas").ButtonHome();
}

void MenuButtonsController::RateUs() {
    // The popup is looked up below the manager's object, not below this one.
    menuManager->ShowPopUpMenu(&SceneLookup::Child(*menuManager->gameObject(), "PopUps/PopUpRate"));
}

void MenuButtonsController::OnBeginDrag(platform::PointerEventData&) {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    // With no event system or no selection the name is empty, so the drag is logged and changes
    // nothing.
    std::string name = selected ? selected->name() : "";
    platform::Log::Info("Begin drag: " + name);
    // The selected object decides, not the one under the pointer: a drag starting elsewhere in the
    // group leaves it as it is.
    if (name == "ButtonOpenMenu") ShowHideMenuButtons();
}

// Only the start of a drag matters; its movement is ignored.
void MenuButtonsController::OnDrag(platform::PointerEventData&) {}

// Content has nothing to bind here, as Awake finds and wires everything by name.
void MenuButtonsController::Describe(platform::TypeInfo&) {}
