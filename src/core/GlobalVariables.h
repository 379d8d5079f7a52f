// What passes from one scene to the next, in statics that exist from start-up; the behaviour
// itself only keeps its object alive across scene loads.
#pragma once

#include "core/DressUpData.h"
#include "core/GameStatic.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>

class MiniGameTasks;
class PotionRecipe;

class GlobalVariables : public platform::Behaviour {
public:
    static inline GameStatic<std::string> sceneToLoad{};
    static inline GameStatic<std::string> selectedCharacter{"Character_0"};
    // Its groups' flags are the progress of the current brew; set it with ChoosePotionRecipe.
    static inline GameStatic<platform::Ref<PotionRecipe>> selectedPotionRecipe{};
    static inline GameStatic<int> lastMiniGamePlayed{-1};
    static inline GameStatic<std::string> previousScene{};
    static inline GameStatic<std::string> lastCreatureUnlocked{};
    static inline GameStatic<bool> paused{false};
    // The scene's game is over, won or lost: hints stay away from it. Each new scene clears it.
    static inline GameStatic<bool> gameFinished{false};
    // A win's celebration or the brew's reveal is on show: nothing may cover it.
    static inline GameStatic<bool> celebrating{false};
    static inline GameStatic<DressUpData> characterDressUpData{};

    // Brings the brew back to its start; the scene change in progress and the pause stay.
    static void ResetGlobalVariables();

    // Brews on a fresh copy of the recipe and of its groups, so a recipe chosen again starts with
    // no group played and no task completed; the task pictures stay the shared ones.
    static void ChoosePotionRecipe(const PotionRecipe& recipe);

    // The chosen recipe's group of that index; null without a recipe or such a group.
    static MiniGameTasks* ChosenGroup(int ingredientIndex);
    // These two expect a chosen recipe and a group index below its number of groups.
    static bool InRecipe(int ingredientIndex, const platform::Object* item);
    static void CompleteTask(int ingredientIndex, const platform::Object* item);
    static bool AllGamesPlayed();
    static bool AllTasksCompleted();

    void DisableLog();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
};
