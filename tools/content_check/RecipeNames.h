// The naming rules the collection record depends on: it stores template names and finds a
// creature recipe by its asset name inside them, matching by substring.
#pragma once

#include <string>
#include <vector>

struct RecipeName {
    std::string file;         // shown in the fault
    std::string assetName;    // the recipe's own name
    std::string templateName; // the name a brew saves; empty when the recipe has no template
    bool monster = false;
};

// One line per broken rule, each naming the recipe's file.
std::vector<std::string> RecipeNameFaults(const std::vector<RecipeName>& recipes);
