/*
 * Carries out the moments that animation clips trigger, which reach the methods by the names
 * registered in Describe. Targets are looked up at the time of the call, from the hook's own
 * object, its parents or the objects below it, so the hierarchy around the hook is part of what a
 * clip relies on. Only the sorceress spell spreads over time, in a named routine.
 */
#include "core/AnimEvents.h"

#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/ItemLock.h"
#include "core/SceneLookup.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr const char* characterRoutine = "CharacterSelectedRoutine";
constexpr const char* loadingScene = "LoadingScene";

// Turns a missing parent into an exception that says what is wrong, so its callers can use the
// reference without a check.
platform::GameObject& Parent(const platform::GameObject& object) {
    if (!object.parent()) throw platform::NullReference("the hook's object has no parent");
    return *object.parent();
}

} // namespace

void AnimEvents::LoadScene() {
    platform::SceneManager::LoadScene(loadingScene);
}

void AnimEvents::PlaySound(AudioName audioName) {
    // With no sound manager the call does nothing, and the clip plays on in silence.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(audioName);
}

void AnimEvents::StopSound(AudioName audioName) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Stop_Audio(audioName);
}

void AnimEvents::PlayLogoAnimation(const std::string& animationName) {
    SceneLookup::FirstBelow<platform::Animator>(*gameObject(), "Logo").Play(animationName);
}

void AnimEvents::Unpause() {
    GlobalVariables::paused = false;
}

void AnimEvents::LoadingTurnOffObject() {
    Parent(*gameObject()).SetActive(false);
}

void AnimEvents::SetOrderInLayer() {
    auto& canvas = SceneLookup::On<platform::Canvas>(Parent(*gameObject()), "the parent");
    canvas.overrideSorting = true;
    canvas.sortingOrder = 2;
}

void AnimEvents::DeactivateSelf() {
    gameObject()->SetActive(false);
}

void AnimEvents::PlaySorceresAnimation() {
    // A repeat 0.3 seconds after the last call catches the old run in its half-second wait, so
    // that run never reaches the selected character's animation.
    StopRoutine(characterRoutine);
    StartRoutine(characterRoutine, CharacterSelectedRoutine());
}

platform::Routine AnimEvents::CharacterSelectedRoutine() {
    SceneLookup::Below<platform::Animator>(*gameObject(),
                                           "SorceressHolder/Sorceress/AnimationHolder")
        .SetTrigger("CastSpell");
    co_await platform::Seconds(0.5);
    SceneLookup::FirstBelow<platform::Animator>(*gameObject(), "SelectedCharacterHolder")
        .Play("CharacterSelectionSpell");
}

void AnimEvents::UpdateState(StateOfItemEnum newState) {
    // The search climbs the parents, so the hook may sit several levels inside the item.
    SceneLookup::Required(gameObject()->GetComponentInParent<ItemLock>(), "an item above the hook")
        .StateOfItem(newState);
}

void AnimEvents::Describe(platform::TypeInfo& type) {
    type.Operation("LoadScene", &AnimEvents::LoadScene);
    // Declares the scene that LoadScene opens by name, from the same constant, so the two cannot
    // drift apart.
    type.LoadsScene(loadingScene);
    type.Operation("PlaySound", &AnimEvents::PlaySound);
    type.Operation("StopSound", &AnimEvents::StopSound);
    type.Operation("PlayLogoAnimation", &AnimEvents::PlayLogoAnimation);
    type.Operation("Unpause", &AnimEvents::Unpause);
    type.Operation("LoadingTurnOffObject", &AnimEvents::LoadingTurnOffObject);
    type.Operation("SetOrderInLayer", &AnimEvents::SetOrderInLayer);
    type.Operation("DeactivateSelf", &AnimEvents::DeactivateSelf);
    type.Operation("PlaySorceresAnimation", &AnimEvents::PlaySorceresAnimation);
    type.Operation("UpdateState", &AnimEvents::UpdateState);
}
