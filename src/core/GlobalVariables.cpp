/*
 * Starts, queries and clears the current brew, whose progress is kept in the flags of a copied
 * recipe. ChoosePotionRecipe comes first, since InRecipe and CompleteTask reach their group
 * without asking whether a recipe is chosen. ChosenGroup and the two completion queries also
 * answer when there is none, and ResetGlobalVariables drops the brew.
 */
#include "core/GlobalVariables.h"

#include "brewing/PotionRecipe.h"

#include "platform/content/Resources.h"
#include "platform/content/TypeInfo.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Application.h"

#include <algorithm>

namespace {

// The call to at throws std::out_of_range for an index past the end, and for a negative one, which
// converts to a huge unsigned value.
MiniGameTasks& Group(int ingredientIndex) {
    return *GlobalVariables::selectedPotionRecipe->ingredients.at(ingredientIndex);
}

} // namespace

void GlobalVariables::Awake() {
    platform::SceneManager::DontDestroyOnLoad(gameObject());
    platform::Application::SetMultiTouch(false);
}

void GlobalVariables::DisableLog() {
    platform::Application::SetLogEnabled(false);
}

void GlobalVariables::ResetGlobalVariables() {
    characterDressUpData = DressUpData{};
    lastMiniGamePlayed = -1;
    lastCreatureUnlocked.clear();
    selectedCharacter = "Character_0";
    selectedPotionRecipe = nullptr;
}

void GlobalVariables::ChoosePotionRecipe(const PotionRecipe& recipe) {
    PotionRecipe* brew = platform::Resources::Copy(recipe);
    if (brew) {
        // Messages about the brew name the recipe it came from.
        brew->SetResourcePath(recipe.resourcePath());
        // Flags set during this brew then land in the copies; empty slots stay empty.
        for (auto& group : brew->ingredients)
            if (group) group = platform::Resources::Copy(*group);
    }
    // A failed copy leaves no recipe chosen.
    selectedPotionRecipe = brew;
}

// With three groups, 0 to 2 find one, while -1 and 3 give null.
MiniGameTasks* GlobalVariables::ChosenGroup(int ingredientIndex) {
    PotionRecipe* recipe = selectedPotionRecipe.Get();
    if (!recipe || ingredientIndex < 0 ||
        ingredientIndex >= static_cast<int>(recipe->ingredients.size()))
        return nullptr;
    return recipe->ingredients[ingredientIndex].Get();
}

bool GlobalVariables::InRecipe(int ingredientIndex, const platform::Object* item) {
    return Group(ingredientIndex).Contains(item);
}

void GlobalVariables::CompleteTask(int ingredientIndex, const platform::Object* item) {
    Group(ingredientIndex).CompleteTask(item);
}

// A recipe without groups counts as played, because all_of is true for an empty range.
bool GlobalVariables::AllGamesPlayed() {
    if (!selectedPotionRecipe) return false;
    return std::all_of(selectedPotionRecipe->ingredients.begin(),
                       selectedPotionRecipe->ingredients.end(),
                       [](auto& group) { return group->miniGamePlayed; });
}

bool GlobalVariables::AllTasksCompleted() {
    if (!selectedPotionRecipe) return false;
    return std::all_of(selectedPotionRecipe->ingredients.begin(),
                       selectedPotionRecipe->ingredients.end(),
                       [](auto& group) { return group->AllTasksCompleted(); });
}

void GlobalVariables::Describe(platform::TypeInfo& type) {
    type.Operation("DisableLog", &GlobalVariables::DisableLog);
}
