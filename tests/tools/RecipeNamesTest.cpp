/*
 * Feeds small lists of recipes to the naming rules and compares the faults they report, text for
 * text. Two helpers build the recipes, and each case lists its complete expected faults, an empty
 * list meaning that the names keep the rules.
 */
#include "content_check/RecipeNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The file name in the faults is made from the asset's name, so Creature("Owl", ...) is reported
// as Owl.yaml. The last value, false here and true below, tells creature from monster.
RecipeName Creature(std::string asset, std::string saved) {
    return {asset + ".yaml", asset, saved, false};
}
RecipeName Monster(std::string asset, std::string saved) {
    return {asset + ".yaml", asset, saved, true};
}

TEST(RecipeNames, EachBrokenRuleIsReportedOnceWithItsFile) {
    // Where two recipes clash, one fault is expected, not one for each: the shorter name is
    // reported when it occurs inside the other, and the later recipe when both brew the same name.
    struct Case {
        const char* what;
        std::vector<RecipeName> recipes;
        std::vector<std::string> faults;
    } cases[] = {
        {"names that keep the rules",
         {Creature("CreatureOwl", "CreatureOwl"), Creature("Fox", "CreatureFox"),
          Monster("Monster_0", "Monster_0")},
         {}},
        {"a creature without the word",
         {Creature("Owl", "Owl")},
         {"Owl.yaml: the creature 'Owl' lacks \"Creature\" in its name"}},
        {"a recipe name the saved name does not hold",
         {Creature("Owl", "CreatureFox")},
         {"Owl.yaml: the recipe name 'Owl' is not part of its template's name 'CreatureFox'"}},
        {"a monster that looks like a creature, named unlike its template",
         {Monster("Monster_1", "CreatureGoo")},
         {"Monster_1.yaml: the monster 'CreatureGoo' has \"Creature\" in its name",
          "Monster_1.yaml: the monster recipe 'Monster_1' is not named like its template "
          "'CreatureGoo'"}},
        {"one saved name inside another",
         {Creature("CreatureCat", "CreatureCat"), Creature("CreatureCatfish", "CreatureCatfish")},
         {"CreatureCat.yaml: the name 'CreatureCat' occurs inside 'CreatureCatfish'"}},
        {"a short recipe name inside another creature's name",
         {Creature("Bee", "CreatureBee"), Creature("BigBee", "CreatureBigBee")},
         {"Bee.yaml: the recipe name 'Bee' occurs inside 'CreatureBigBee'"}},
        {"two recipes brewing the same name",
         {Creature("CreatureOwl", "CreatureOwl"), Creature("Owl", "CreatureOwl")},
         {"Owl.yaml: the name 'CreatureOwl' is brewed by another recipe too"}},
        {"a recipe without a template",
         {Creature("CreatureOwl", "")},
         {"CreatureOwl.yaml: the recipe has no creature template"}},
    };
    // The lists are compared whole, so an extra fault, a missing one or another order fails the
    // case.
    for (auto& c : cases)
        EXPECT_EQ(RecipeNameFaults(c.recipes), c.faults) << c.what;
}

} // namespace
