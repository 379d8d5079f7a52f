/*
 * Checks the rules for a potion recipe being brewed, which GlobalVariables holds as its selected
 * recipe. Choosing a loaded recipe makes a separate brew with fresh flags but the same pictures,
 * and the queries then work on that brew by group index and picture identity. Playing a group's
 * game and completing its tasks are tracked apart. The fixture writes a recipe with two groups and
 * loads the pictures the tests compare against; a test has to choose a recipe before it uses Group
 * or PlayAll.
 */
#include "support/GameTest.h"

#include "brewing/PotionRecipe.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"

#include "platform/content/Resources.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace platform;

namespace {

// A recipe of two groups: Moss twice and Dew in group 0, Fern in group 1.
class Brewing : public GameTest {
protected:
    Brewing() {
        // This loader stands in for the picture loader and never reads the drawing, so a bare
        // "<svg/>" is enough as file content.
        engine->resources.AddLoader(".svg", [](const std::string& file, std::string&) {
            auto picture = std::make_unique<Picture>();
            picture->file = file;
            return picture;
        });
        for (const char* name : {"Moss", "Dew", "Fern", "Shell"})
            engine.WriteFile(std::string("resources/Pictures/") + name + ".svg", "<svg/>");
        engine.WriteFile("resources/Tasks/OwlForest.yaml", R"(version: 1
asset:
  type: MiniGameTasks
  miniGameTasks:
    - {taskItem: Pictures/Moss}
    - {taskItem: Pictures/Dew}
    - {taskItem: Pictures/Moss}
)");
        engine.WriteFile("resources/Tasks/OwlGarden.yaml", R"(version: 1
asset: {type: MiniGameTasks, miniGameTasks: [{taskItem: Pictures/Fern}]}
)");
        engine.WriteFile("resources/PotionRecipes/Creatures/CreatureOwl.yaml", R"(version: 1
asset:
  type: PotionRecipe
  creatureName: Owl
  ingredients: [Tasks/OwlForest, Tasks/OwlGarden]
)");
        // With no ingredients at all, questions about every group or every task are answered
        // without looking at anything.
        engine.WriteFile("resources/PotionRecipes/Creatures/CreatureEmpty.yaml",
                         "version: 1\nasset: {type: PotionRecipe}\n");
        owl = Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureOwl");
        moss = Resources::Load<Picture>("Pictures/Moss");
        dew = Resources::Load<Picture>("Pictures/Dew");
        fern = Resources::Load<Picture>("Pictures/Fern");
        // Shell is loaded like the others but belongs to no group, which makes it the item that is
        // never found.
        shell = Resources::Load<Picture>("Pictures/Shell");
    }
    // Returns a group of the brew in progress, not of the loaded recipe, so changes made through
    // it leave owl untouched.
    MiniGameTasks& Group(int index) {
        return *GlobalVariables::selectedPotionRecipe->ingredients[index];
    }
    // Sets only the played flags; the tasks stay as they are, which lets a test tell the two
    // questions apart.
    void PlayAll() {
        for (auto& group : GlobalVariables::selectedPotionRecipe->ingredients)
            group->miniGamePlayed = true;
    }

    PotionRecipe* owl = nullptr;
    Picture *moss = nullptr, *dew = nullptr, *fern = nullptr, *shell = nullptr;
};

TEST_F(Brewing, InRecipeLooksOnlyInTheGroupAskedFor) {
    // The tests dereference owl, so a recipe that failed to load should stop here with a clear
    // message.
    ASSERT_NE(owl, nullptr);
    GlobalVariables::ChoosePotionRecipe(*owl);
    struct Case {
        int group;
        Picture* item;
        bool expected;
    };
    // Fern is found in group 1 but not in group 0, and Moss the other way round, so the group
    // index really limits the search. A null item is simply not found.
    for (const Case& c :
         {Case{0, moss, true}, Case{0, dew, true}, Case{0, fern, false}, Case{1, fern, true},
          Case{1, moss, false}, Case{0, shell, false}, Case{0, nullptr, false}}) {
        SCOPED_TRACE(std::to_string(c.group) + " " + (c.item ? c.item->name() : "none"));
        EXPECT_EQ(GlobalVariables::InRecipe(c.group, c.item), c.expected);
    }
    // It shares the name of a loaded picture but is another object, and items are compared by
    // address.
    Picture lookalike;
    lookalike.SetName("Moss");
    EXPECT_FALSE(GlobalVariables::InRecipe(0, &lookalike)) << "by identity, not by name";
}

TEST_F(Brewing, CompleteTaskMarksEveryTaskOfThatItemInThatGroup) {
    GlobalVariables::ChoosePotionRecipe(*owl);
    // Writes one character per task in group order: Moss, Dew and Moss from group 0, then Fern
    // from group 1. "x.x." thus means that both Moss tasks are done and nothing else.
    auto flags = [&] {
        std::string marks;
        for (int g = 0; g < 2; ++g)
            for (auto& task : Group(g).miniGameTasks)
                marks += task.completed ? 'x' : '.';
        return marks;
    };
    // Fern exists in group 1, but the call names group 0, so its task there must stay open.
    GlobalVariables::CompleteTask(0, fern);
    GlobalVariables::CompleteTask(0, shell);
    EXPECT_EQ(flags(), "....") << "items not in the group change nothing";
    GlobalVariables::CompleteTask(0, moss);
    EXPECT_EQ(flags(), "x.x.");
    GlobalVariables::CompleteTask(1, fern);
    GlobalVariables::CompleteTask(0, dew);
    EXPECT_EQ(flags(), "xxxx");
}

TEST_F(Brewing, GamesPlayedAndTasksCompletedAreSeparateQuestions) {
    // Without a recipe the answer is false, whereas a recipe with no groups gives true. Code that
    // waits for the games to be finished therefore does not go ahead before a recipe is chosen.
    EXPECT_FALSE(GlobalVariables::AllGamesPlayed()) << "no recipe chosen";
    EXPECT_FALSE(GlobalVariables::AllTasksCompleted()) << "no recipe chosen";

    GlobalVariables::ChoosePotionRecipe(*owl);
    // One of the two groups is played, which is not yet all of them.
    Group(0).miniGamePlayed = true;
    EXPECT_FALSE(GlobalVariables::AllGamesPlayed());
    PlayAll();
    // This completes the whole of group 0, the second Moss task included, and leaves only Fern in
    // group 1.
    for (Picture* item : {moss, dew})
        GlobalVariables::CompleteTask(0, item);
    EXPECT_TRUE(GlobalVariables::AllGamesPlayed());
    EXPECT_FALSE(GlobalVariables::AllTasksCompleted()) << "the garden's fern is still open";
    GlobalVariables::CompleteTask(1, fern);
    EXPECT_TRUE(GlobalVariables::AllTasksCompleted());

    GlobalVariables::ChoosePotionRecipe(
        *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureEmpty"));
    EXPECT_TRUE(GlobalVariables::AllGamesPlayed()) << "a recipe without groups";
    EXPECT_TRUE(GlobalVariables::AllTasksCompleted());
}

TEST_F(Brewing, ARecipeChosenAgainStartsAFreshBrewWithTheSamePictures) {
    GlobalVariables::ChoosePotionRecipe(*owl);
    PlayAll();
    for (Picture* item : {moss, dew})
        GlobalVariables::CompleteTask(0, item);
    GlobalVariables::CompleteTask(1, fern);

    // The same loaded recipe is chosen while its earlier brew is finished, so any flag kept in the
    // loaded asset or carried over would show up below.
    GlobalVariables::ChoosePotionRecipe(*owl);
    EXPECT_FALSE(GlobalVariables::AllGamesPlayed());
    for (int g = 0; g < 2; ++g) {
        EXPECT_FALSE(Group(g).miniGamePlayed);
        for (auto& task : Group(g).miniGameTasks)
            EXPECT_FALSE(task.completed);
    }
    EXPECT_TRUE(GlobalVariables::InRecipe(0, moss)) << "the pictures are the loaded ones";
    EXPECT_EQ(Group(1).miniGameTasks[0].taskItem, fern);
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe->name(), "CreatureOwl");
    EXPECT_EQ(GlobalVariables::selectedPotionRecipe->creatureName, "Owl");
    EXPECT_FALSE(owl->ingredients[0]->miniGamePlayed) << "the loaded recipe is never brewed";

    // Choosing the brew in progress again starts over too.
    PlayAll();
    // The argument refers to the very brew that is being replaced, so the new copy has to be
    // complete before the old one is let go.
    GlobalVariables::ChoosePotionRecipe(*GlobalVariables::selectedPotionRecipe);
    EXPECT_FALSE(Group(0).miniGamePlayed);
}

TEST_F(Brewing, TheChosenBrewOutlivesAReleaseOfUnusedAssets) {
    GlobalVariables::ChoosePotionRecipe(*owl);
    // The completed task is progress that exists only in the brew; a recipe loaded again from its
    // file would not have it.
    GlobalVariables::CompleteTask(1, fern);
    Resources::UnloadUnusedAssets();
    // One step is taken after the request so that work left for the next frame is done before the
    // check.
    engine.Step();
    ASSERT_TRUE(GlobalVariables::selectedPotionRecipe);
    EXPECT_TRUE(Group(1).miniGameTasks[0].completed);
}

TEST_F(Brewing, TheChosenGroupIsNoneWithoutARecipeOrOutsideItsGroups) {
    EXPECT_EQ(GlobalVariables::ChosenGroup(0), nullptr) << "no recipe chosen";
    GlobalVariables::ChoosePotionRecipe(*owl);
    // The recipe has groups 0 and 1, so these are the nearest indexes on either side.
    for (int outside : {-1, 2})
        EXPECT_EQ(GlobalVariables::ChosenGroup(outside), nullptr) << outside;
    // The pointer leads to the brew's own group and not to a copy, so changes through it count.
    EXPECT_EQ(GlobalVariables::ChosenGroup(1), &Group(1));
}

TEST_F(Brewing, CallsOutsideTheirPreconditionsFailInsteadOfReadingAnywhere) {
    // Asking whether an item is in a group needs a chosen recipe and a valid index, and throws
    // otherwise, while ChosenGroup answers the same situations with null.
    EXPECT_THROW(GlobalVariables::InRecipe(0, moss), NullReference) << "no recipe chosen";
    GlobalVariables::ChoosePotionRecipe(*owl);
    EXPECT_THROW(GlobalVariables::InRecipe(2, moss), std::out_of_range);
    EXPECT_THROW(GlobalVariables::CompleteTask(-1, moss), std::out_of_range);
}

} // namespace
