// Hooks that animation clips call at chosen moments: scene change, sounds, logo and sorceress
// animations, unpausing, switching objects off, raising a canvas and an unlocked item's state.
#pragma once

#include "audio/AudioName.h"
#include "dressup/StateOfItemEnum.h"

#include "platform/objects/Behaviour.h"

#include <string>

class AnimEvents : public platform::Behaviour {
public:
    // Always the loading scene: it takes the target from GlobalVariables::sceneToLoad.
    void LoadScene();
    void PlaySound(AudioName audioName);
    void StopSound(AudioName audioName);
    void PlayLogoAnimation(const std::string& animationName);
    void Unpause();
    void LoadingTurnOffObject();
    void SetOrderInLayer();
    void DeactivateSelf();
    // Restarts CharacterSelectedRoutine, so quick repeats play the spell once.
    void PlaySorceresAnimation();
    // The end of an item's unlock: the item button above gets its new lock state.
    void UpdateState(StateOfItemEnum newState);

    static void Describe(platform::TypeInfo& type);

private:
    platform::Routine CharacterSelectedRoutine();
};
