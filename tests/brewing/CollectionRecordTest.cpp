/*
 * Checks the brewing collection, a single string stored under the "Collection" preference, from
 * both sides. Saving a creature writes it: entries are separated by '#', and a trailing G marks
 * one that was saved again. A PotionRecipe reads it back by looking for its own asset name among
 * the entries. The tests set the string directly and compare either the stored text or the two
 * marks a recipe reports.
 */
#include "support/GameTest.h"

#include "brewing/CollectionRecord.h"
#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class Collection : public GameTest {
protected:
    // Unlocked and UnlockedGolden of a recipe asset with that name.
    std::pair<bool, bool> Marks(const std::string& recipeName) {
        // A recipe named in memory is enough, since the marks come from its name and the stored
        // record.
        PotionRecipe recipe;
        recipe.SetName(recipeName);
        return {recipe.Unlocked(), recipe.UnlockedGolden()};
    }
};

TEST_F(Collection, EachSaveAppendsOrTurnsGolden) {
    struct Save {
        std::string name;
        std::string record;
    };
    // A first save appends, a second adds the G and a third changes nothing, so CreatureA ends as
    // CreatureAG and not CreatureAGG.
    const std::vector<std::vector<Save>> runs = {
        {{"CreatureA", "CreatureA"},
         {"CreatureB", "CreatureA#CreatureB"},
         {"CreatureA", "CreatureAG#CreatureB"},
         {"CreatureA", "CreatureAG#CreatureB"}},
        {{"CreatureA", "CreatureA"}, {"Ogre", "CreatureA#Ogre"}, {"Ogre", "CreatureA#OgreG"}},
    };
    for (const auto& run : runs) {
        // Without a stored record the first save of a run gives a single entry with no '#'.
        engine->prefs.DeleteAll();
        for (const Save& save : run) {
            SCOPED_TRACE(save.record);
            CollectionRecord::SaveCreatureForCollection(save.name);
            EXPECT_EQ(engine->prefs.GetString("Collection"), save.record);
            EXPECT_EQ(GlobalVariables::lastCreatureUnlocked, save.name);
        }
    }
    // A match replaces the whole entry, so BigCreatureA becomes CreatureAG and loses its prefix.
    engine->prefs.SetString("Collection", "CreatureA#Ogre#BigCreatureA");
    CollectionRecord::SaveCreatureForCollection("CreatureA");
    EXPECT_EQ(engine->prefs.GetString("Collection"), "CreatureAG#Ogre#CreatureAG")
        << "every entry containing the name is rewritten";
}

TEST_F(Collection, RecipesReadTheirMarksByAssetName) {
    struct Case {
        std::string record;
        std::string recipe;
        bool unlocked;
        bool golden;
    };
    // Matching is by substring and case-sensitive: Forest_CreatureA_Blue unlocks CreatureA,
    // creaturea does not.
    const std::vector<Case> cases = {
        {"", "CreatureA", false, false},
        {"CreatureAG#CreatureB", "CreatureA", true, true},
        {"CreatureAG#CreatureB", "CreatureB", true, false},
        {"CreatureAG#CreatureB", "CreatureC", false, false},
        {"Forest_CreatureA_Blue", "CreatureA", true, false},
        {"creaturea", "CreatureA", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record + " / " + c.recipe);
        engine->prefs.SetString("Collection", c.record);
        EXPECT_EQ(Marks(c.recipe), std::pair(c.unlocked, c.golden));
    }
    // Here the key itself is gone, while the first case above stores an empty string under it.
    engine->prefs.DeleteKey("Collection");
    EXPECT_EQ(Marks("CreatureA"), std::pair(false, false)) << "an absent record is empty";
}

TEST_F(Collection, RecipeKeepsTheRecordItLastRead) {
    engine->prefs.SetString("Collection", "CreatureAG#Ogre");
    PotionRecipe recipe;
    recipe.SetName("CreatureA");
    // The result is ignored; the call is what fills the two fields with the record and its parts.
    recipe.Unlocked();
    EXPECT_EQ(recipe.collectionSaveString, "CreatureAG#Ogre");
    EXPECT_EQ(recipe.collectionStrings, (std::vector<std::string>{"CreatureAG", "Ogre"}));
}

TEST_F(Collection, ANamelessSaveLeavesTheCollectionAlone) {
    engine->prefs.SetString("Collection", "CreatureA#Ogre");
    CollectionRecord::SaveCreatureForCollection("");
    EXPECT_EQ(engine->prefs.GetString("Collection"), "CreatureA#Ogre");
    EXPECT_TRUE(engine.Logged("no name"));
}

} // namespace
