/*
 * Looks up resources by path and by folder, copies them and releases them, using four small recipe
 * files and a text file written by the fixture. The first load of a path creates an object that
 * later loads and folder listings hand out again, while a copy is an object of its own. Releasing
 * is only requested by the call and carried out when the frame ends, and it spares whatever a Ref
 * still holds.
 */
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "platform/content/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using namespace platform;

namespace {

class ResourceLoading : public ::testing::Test {
protected:
    ResourceLoading() {
        RegisterProbeTypes(engine->types);
        // Written out of name order and with one file a folder deeper, so that the listing test
        // cannot pass by creation order alone. Only the first entry spells out the pair; the
        // others take their type from it.
        for (auto [path, count] : {std::pair{"Recipes/Creatures/Owl", 2},
                                   {"Recipes/Creatures/Bat", 1},
                                   {"Recipes/Monsters/Ogre", 5},
                                   {"Recipes/Creatures/deep/Ant", 7}})
            engine.WriteFile(std::string("resources/") + path + ".yaml",
                             "version: 1\nasset: {type: Recipe, count: " + std::to_string(count) +
                                 "}\n");
        engine.WriteFile("resources/Recipes/Creatures/notes.txt", "not an asset");
    }
    TestEngine engine;
};

TEST_F(ResourceLoading, AllOfAFolderInNameOrder) {
    std::vector<std::string> names;
    for (Recipe* recipe : Resources::LoadAll<Recipe>("Recipes/Creatures/"))
        names.push_back(recipe->name());
    // Ant lies in the deep subfolder yet comes first: the search descends, and the order is by
    // name, not by full path.
    EXPECT_EQ(names, (std::vector<std::string>{"Ant", "Bat", "Owl"}));
    // The three creatures and the ogre; the text file is not counted.
    EXPECT_EQ(Resources::LoadAll<Recipe>("Recipes").size(), 4u);
    EXPECT_TRUE(Resources::LoadAll<Template>("Recipes").empty()) << "only assets of the type asked";
    EXPECT_TRUE(Resources::LoadAll<Recipe>("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAll<Recipe>("../..").empty());
}

TEST_F(ResourceLoading, AFileLinkedFromOutsideTheContentFolderIsRefusedAsSuch) {
    namespace fs = std::filesystem;
    // The random number keeps runs going on side by side from sharing one file in the temp folder.
    fs::path outside = fs::temp_directory_path() /
                       ("moonbrew-outside-" + std::to_string(std::random_device{}()) + ".yaml");
    std::ofstream(outside) << "version: 1\nasset: {type: Recipe, count: 9}\n";
    // The resource path looks ordinary and has no dots to object to, so the refusal has to come
    // from where the link really leads.
    fs::create_symlink(outside,
                       fs::path(engine->content.Directory()) / "resources/Recipes/Secret.yaml");
    std::string error;
    // Asked of the store directly, because this call hands the fault text back instead of leaving
    // it to be found in the log.
    EXPECT_EQ(engine->resources.LoadAsset("Recipes/Secret", &error), nullptr);
    EXPECT_EQ(error, "resource 'Recipes/Secret' leads out of the content folder");
    fs::remove(outside);
}

TEST_F(ResourceLoading, OnePathIsOneObjectAndCopiesAreApart) {
    Recipe* owl = Resources::Load<Recipe>("Recipes/Creatures/Owl");
    ASSERT_NE(owl, nullptr);
    // A trailing slash makes no difference: both spellings reach the same object.
    EXPECT_EQ(owl, Resources::Load<Recipe>("Recipes/Creatures/Owl/"));
    EXPECT_EQ(owl, Resources::LoadAll<Recipe>("Recipes/Creatures")[2]);
    Recipe* copy = Resources::Copy(*owl);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, owl);
    EXPECT_EQ(copy->count, 2);
    EXPECT_EQ(copy->name(), "Owl");
    copy->count = 9;
    EXPECT_EQ(owl->count, 2);
    EXPECT_EQ(Resources::Load<Template>("Recipes/Creatures/Owl"), nullptr) << "wrong type";
    EXPECT_EQ(Resources::Load<Recipe>("Recipes/Creatures/Yeti"), nullptr);
    EXPECT_TRUE(engine.Logged("no resource 'Recipes/Creatures/Yeti'"));
}

TEST_F(ResourceLoading, ReleasingFreesOnlyWhatNoReferenceHolds) {
    Ref<Recipe> kept = Resources::Load<Recipe>("Recipes/Creatures/Owl");
    Ref<Recipe> dropped = Resources::Load<Recipe>("Recipes/Creatures/Bat");
    Ref<Recipe> copy = Resources::Copy(*kept);
    // A second copy that will be let go, to show that copies are released by the same rule as
    // loaded assets.
    Ref<Recipe> droppedCopy = Resources::Copy(*kept);
    Ref<Recipe> watch = dropped;
    Ref<Recipe> watchCopy = droppedCopy;
    dropped = nullptr;
    droppedCopy = nullptr;
    // Our own watchers count as references too; let go of them before the release.
    Recipe* batBefore = watch.Get();
    watch = nullptr;
    watchCopy = nullptr;
    size_t before = engine->resources.CachedCount();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(engine->resources.CachedCount(), before) << "released at the end of the frame";
    engine.Step();
    // The owl and its held copy remain, the bat and the dropped copy are gone. Copies are in this
    // count too, or only one would be left.
    EXPECT_EQ(engine->resources.CachedCount(), 2u);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(copy);
    Recipe* batAfter = Resources::Load<Recipe>("Recipes/Creatures/Bat");
    ASSERT_NE(batAfter, nullptr) << "a released asset loads again";
    (void)batBefore;
}

} // namespace
