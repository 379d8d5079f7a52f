// One plant spot of the garden: counts its five actions (leaves raked, hole dug, hole tapped,
// seed chosen, flower watered) and shows each step's pieces; a grown flower that the recipe
// asks for completes its task.
#pragma once

#include "brewing/LevelManagerBase.h"
#include "core/GameEvent.h"
#include "tutorial/TutorialController.h"

#include "platform/content/Asset.h"
#include "platform/objects/Ref.h"

#include <string>

class GardeningLevelManager;

class Plant : public LevelManagerBase {
public:
    using Super = LevelManagerBase;

    static constexpr const char* seedPickerPath = "Canvas/PopUps/PopUpSelectItem";
    static constexpr const char* managerPath = "GardeningLevelManager";
    // Seconds the seed bag shows before the flower, and from watering to the hole's hiding.
    static constexpr float seedBagSeconds = 1.5f;
    static constexpr float holeHideSeconds = 4;

    // Raised when the spot's flower is done; may be empty.
    platform::Ref<GameEvent> plantDone;
    // Advanced with each action; may be empty.
    platform::Ref<TutorialController> tutorialHolder;

    void PhaseOneActions(int actionIndex);
    void LevelDone();
    void SelectSeed(const std::string& category, platform::Asset* item);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    // Plays the tool's particles while it works the target, and the star burst when done.
    void WatchTarget(const std::string& holder, int toolIndex);
    platform::GameObject& Child(const std::string& path) const;
    void SetHoleButton(bool on) const;
    static GardeningLevelManager& Manager();
};
