/*
 * Wraps a panel's animator, fetched once in Awake, which the open and close calls rely on.
 * SetIsOpen only sets the animator parameter; switching the object on and off around it is
 * MenuManager's work.
 */
#include "core/Menu.h"

#include "platform/content/TypeInfo.h"

#include "core/MenuManager.h"
#include "core/SceneLookup.h"

namespace {

constexpr const char* isOpenParameter = "IsOpen";

} // namespace

void Menu::Awake() {
    _animtor = GetComponent<platform::Animator>();
    if (platform::RectTransform* rect = gameObject()->rect()) {
        // Zero offsets put the panel's edges on its anchors, whatever position it was left in
        // while editing.
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}

platform::Animator& Menu::animator() const {
    return *_animtor;
}

bool Menu::IsOpen() {
    return _animtor->GetBool(isOpenParameter);
}

void Menu::SetIsOpen(bool open) {
    _animtor->SetBool(isOpenParameter, open);
}

void Menu::ResetObject() {
    gameObject()->SetActive(false);
}

void Menu::DisableObject(const std::string& objectName) {
    // The search covers the scenes, not just this panel's children.
    platform::GameObject* found = platform::GameObject::FindInScenes(objectName);
    if (found && found->activeSelf()) found->SetActive(false);
}

void Menu::ClosePopUpButton() {
    auto& manager = SceneLookup::At<MenuManager>("Canvas");
    manager.ButtonClickSound();
    // Passes its own object, so the manager hides this panel whichever popup was shown last.
    manager.ClosePopUpMenu(gameObject());
}

void Menu::Describe(platform::TypeInfo& type) {
    type.Operation("ResetObject", &Menu::ResetObject);
    type.Operation("DisableObject", &Menu::DisableObject);
    type.Operation("ClosePopUpButton", &Menu::ClosePopUpButton);
}
