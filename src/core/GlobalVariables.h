// What passes from one scene to the next, in statics that exist from start-up; the behaviour
// itself only keeps its object alive across scene loads.
#pragma once

#include "core/DressUpData.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

#include <string>

class MiniGameTasks;
class PotionRecipe;

// Every static of the game, here and elsewhere, is also reset by the tests' GameStatics::Reset
// (tests/support/GameStatics.cpp): a new one goes there too, or tests leak it into each other.
class GlobalVariables : public platform::Behaviour {
public:
    static inline std::string sceneToLoad;
    static inline std::string selectedCharacter = "Character_0";
    // Its groups' flags are the progress of the current brew; set it with ChoosePotionRecipe.
    static inline platform::Ref<PotionRecipe> selectedPotionRecipe;
    static inline int lastMiniGamePlayed = -1;
    static inline std::string previousScene;
    static inline std::string lastCreatureUnlocked;
    static inline bool paused = false;
    // The scene's game is over, won or lost: hints stay away from it. Each new scene clears it.
    static inline bool gameFinished = false;
    // A win's celebration or the brew's reveal is on show: nothing may cover it.
    static inline bool celebrating = false;
    static inline DressUpData characterDressUpData;

    // Brings the brew back to its start; the scene change in progress and the pause stay.
    static void ResetGlobalVariables();
    // Every field back to its start-up value, for tests.
    static void Reset();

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
