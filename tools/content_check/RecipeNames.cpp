/*
 * Checks each recipe by itself and then against the others, collecting broken rules as text.
 * Matching is by case-sensitive substring, so the question is whether one name occurs inside
 * another. A recipe without a template gets one fault and takes no part in the comparisons.
 */
#include "content_check/RecipeNames.h"

std::vector<std::string> RecipeNameFaults(const std::vector<RecipeName>& recipes) {
    std::vector<std::string> faults;
    auto fault = [&](const RecipeName& recipe, const std::string& what) {
        faults.push_back(recipe.file + ": " + what);
    };
    auto contains = [](const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    };
    for (const RecipeName& recipe : recipes) {
        const std::string& saved = recipe.templateName;
        // An empty name occurs inside every string, so going on would report a clash with each
        // other recipe.
        if (saved.empty()) {
            fault(recipe, "the recipe has no creature template");
            continue;
        }
        if (recipe.monster) {
            if (contains(saved, "Creature"))
                fault(recipe, "the monster '" + saved + "' has \"Creature\" in its name");
            if (recipe.assetName != saved)
                fault(recipe, "the monster recipe '" + recipe.assetName +
                                  "' is not named like its template '" + saved + "'");
        } else {
            if (!contains(saved, "Creature"))
                fault(recipe, "the creature '" + saved + "' lacks \"Creature\" in its name");
            if (!contains(saved, recipe.assetName))
                fault(recipe, "the recipe name '" + recipe.assetName +
                                  "' is not part of its template's name '" + saved + "'");
        }
        for (const RecipeName& other : recipes) {
            if (&other == &recipe || other.templateName.empty()) continue;
            if (saved == other.templateName) {
                // Both recipes lie in one vector, so addresses compare like positions: the later
                // one reports the pair, and only once.
                if (&other < &recipe)
                    fault(recipe, "the name '" + saved + "' is brewed by another recipe too");
            } else if (contains(other.templateName, saved)) {
                // FoxCreature inside ArcticFoxCreature is reported for the shorter name only.
                fault(recipe,
                      "the name '" + saved + "' occurs inside '" + other.templateName + "'");
            } else if (!recipe.monster && contains(other.templateName, recipe.assetName)) {
                // Fox, brewing FoxCreature, gets past the test above against FoxyCreature but is
                // caught here.
                fault(recipe, "the recipe name '" + recipe.assetName + "' occurs inside '" +
                                  other.templateName + "'");
            }
        }
    }
    return faults;
}
