// A popup or menu panel: drives its open and closed animation through the animator's "IsOpen".
#pragma once

#include "platform/animation/Animator.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>

class Menu : public platform::Behaviour {
public:
    bool IsOpen();
    void SetIsOpen(bool open);

    void ResetObject();
    // Switches off the active object of that name, if there is one.
    void DisableObject(const std::string& objectName);
    // Closes this panel through the scene's menu manager; popup close buttons bind it.
    void ClosePopUpButton();

    // The panel's animator, for the length of the state it closes in.
    platform::Animator& animator() const;

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    platform::Ref<platform::Animator> _animtor;
};
