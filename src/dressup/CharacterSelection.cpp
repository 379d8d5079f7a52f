/*
 * Runs the screen on which a character is chosen. Awake sets the idles going and prepares the
 * carousel; a tap reaches SelectCharacter, which records the tapped character's name in
 * GlobalVariables, moves her out of the carousel and hands over to LoadNextScene after a short
 * delay. The dress-up scene builds a template path from that name, so the objects in the carousel
 * must be named like the templates under "Characters/".
 */
#include "dressup/CharacterSelection.h"

#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "dressup/ScrollRectSnapController.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/EventSystem.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"

namespace {

// Long enough to see her chosen, short enough that nothing seems stuck.
constexpr float secondsToDressUp = 0.5f;

} // namespace

void CharacterSelection::Awake() {
    platform::GameObject& holder =
        SceneLookup::Required(scrollRectHolder.Get(), "scrollRectHolder");
    platform::GameObject& cells = SceneLookup::Required(holder.GetChild(0), "the carousel's cells");
    for (const auto& cell : cells.children()) {
        platform::GameObject& character = SceneLookup::Required(cell->GetChild(0), cell->path());
        // Each idle starts at its own phase so the characters do not bob in step.
        SceneLookup::Below<platform::Animator>(character, "AnimationHolder")
            .Play("CharacterSelectionIdle", 0, platform::Random::value());
    }
    // Initialize collects the cells and measures the grid, so the cells must be in place by now.
    SceneLookup::Required(holder.GetComponentInChildren<ScrollRectSnapController>(true),
                          "the character carousel")
        .Initialize();
}

void CharacterSelection::SelectCharacter() {
    platform::EventSystem* events = platform::EventSystem::current();
    platform::GameObject* tapped = events ? events->currentSelectedGameObject() : nullptr;
    // With no event system or nothing selected there is no character to take, and touches stay on.
    if (!tapped) return;
    // Chosen: nothing else on this screen answers while it moves on.
    MenuManager& menus = SceneLookup::At<MenuManager>("Canvas");
    menus.StopTouches();
    selectedCharacter = &SceneLookup::Required(tapped->GetChild(0), tapped->path());
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::ButtonClick);
    const std::string& name = selectedCharacter->name();
    GlobalVariables::selectedCharacter = name;
    // She leaves the carousel before it is hidden below; left inside, she would vanish with it.
    selectedCharacter->SetParent(selectedCharacterHolder.Get(), true);
    selectedCharacter->localPosition = {0, 0, 0};
    scrollRectHolder->SetActive(false);
    // The search goes upward from her new place, so it has to follow SetParent.
    SceneLookup::Required(selectedCharacter->GetComponentInParent<platform::Animator>(),
                          "the chosen character's animator")
        .Play("SelectCharacter");
    platform::Log::Info("SelectCharacter: " + name);
    Invoke<&CharacterSelection::LoadNextScene>(secondsToDressUp);
}

void CharacterSelection::LoadNextScene() {
    SceneLookup::At<MenuManager>("Canvas").LoadAdequateScene("04_DressUp");
}

void CharacterSelection::Describe(platform::TypeInfo& type) {
    type.Field("scrollRectHolder", &CharacterSelection::scrollRectHolder);
    type.Field("selectedCharacterHolder", &CharacterSelection::selectedCharacterHolder);
    type.Operation("SelectCharacter", &CharacterSelection::SelectCharacter);
    type.Operation("LoadNextScene", &CharacterSelection::LoadNextScene);
}
