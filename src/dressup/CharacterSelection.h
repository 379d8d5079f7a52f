// The character choice: idles out of step, the carousel, and a tap that keeps the chosen one
// alone on the stage before the dress-up scene.
#pragma once

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

class CharacterSelection : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> scrollRectHolder;
    platform::Ref<platform::GameObject> selectedCharacterHolder;
    platform::Ref<platform::GameObject> selectedCharacter;

    void SelectCharacter();
    void LoadNextScene();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
};
