/*
 * Checks the content builders by a round trip: text made by SceneFile or AssetFile is written to a
 * temporary content folder, loaded by the real engine, and compared with what went in. The fixture
 * registers the Probe types first, and ProbeAt fetches the component whose fields are compared.
 */
#include "support/SceneBuilder.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "platform/content/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using build::Component;
using build::Map;

namespace {

class Built : public ::testing::Test {
protected:
    Built() { RegisterProbeTypes(engine->types); }

    // The path starts at a scene's root object, as in "Canvas/Panel". The true lets the search
    // reach Panel, which the first test makes inactive.
    Probe& ProbeAt(const std::string& path) {
        platform::GameObject* object = platform::GameObject::FindInScenes(path, true);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Probe>();
    }

    TestEngine engine;
};

// Puts many kinds of value on one Probe, then checks the object tree around it.
TEST_F(Built, ValuesOfEveryKindReadBackAsGiven) {
    build::Object panel("Panel", {{"active", false}});
    // Panel is completed before it is added below, because Add stores a copy.
    panel.Add(Component("Probe", {{"peer", "Panel"}}));
    build::Object canvas("Canvas", {{"rect", Map{{"size", {300, 200}}}}});
    canvas
        .Add(Component("Probe",
                       {{"number", -7},
                        {"speed", 0.1f},
                        {"flag", true},
                        {"text", "#1: yes, [no] {maybe} - 'quoted' \"too\""},
                        {"point", platform::Vec2{1.5f, -2}},
                        {"place", {1, 2, 3}},
                        {"tint", {1, 0.5, 0, 1}},
                        {"mood", "Grumpy"},
                        {"other", "Panel"},
                        {"numbers", {4, 5, 6}},
                        {"objects", {}},
                        {"steps",
                         {Map{{"label", "first"}, {"seconds", 0.25}, {"where", "Panel"}},
                          Map{{"label", "true"}}}},
                        {"onPoke", {Map{{"target", "."}, {"call", "Probe.TakeInt"}, {"arg", 3}}}}}))
        .Add(panel)
        .Add(build::Object("Last"));
    engine.LoadScene("Built", build::SceneFile({canvas, build::Object("Second")}));

    Probe& probe = ProbeAt("Canvas");
    EXPECT_EQ(probe.number, -7);
    // An exact comparison works because the builder writes the shortest text that reads back as
    // the same float.
    EXPECT_EQ(probe.speed, 0.1f);
    EXPECT_TRUE(probe.flag);
    // Unquoted, characters such as # and : followed by a space would be read as YAML syntax, so
    // this shows that the text gets quoted.
    EXPECT_EQ(probe.text, "#1: yes, [no] {maybe} - 'quoted' \"too\"");
    EXPECT_EQ(probe.point, (platform::Vec2{1.5f, -2}));
    EXPECT_EQ(probe.place, (platform::Vec3{1, 2, 3}));
    EXPECT_EQ(probe.tint.g, 0.5f);
    EXPECT_EQ(probe.mood, Mood::Grumpy);
    EXPECT_EQ(probe.other.Get(), platform::GameObject::FindInScenes("Canvas/Panel", true));
    EXPECT_EQ(probe.numbers, (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(probe.objects.empty());
    // Stops the test on a wrong size, since the lines below index into the list.
    ASSERT_EQ(probe.steps.size(), 2u);
    EXPECT_EQ(probe.steps[0].seconds, 0.25f);
    EXPECT_EQ(probe.steps[0].where.Get(), probe.other.Get());
    EXPECT_EQ(probe.steps[1].label, "true") << "a text stays a text";
    // The event was written with target ".", the object itself, and argument 3, so Probe::TakeInt
    // runs on this probe and records "int 3".
    probe.onPoke.Invoke();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"int 3"}));

    platform::GameObject* root = probe.gameObject();
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_FALSE(root->Find("Panel")->activeSelf());
    EXPECT_NE(root->Find("Last"), nullptr) << "children in the order added";
    // The path names an object but the field wants a Probe, so the reference must hold that
    // object's component.
    EXPECT_EQ(ProbeAt("Canvas/Panel").peer.Get(), &ProbeAt("Canvas/Panel"));
    EXPECT_NE(platform::GameObject::FindInScenes("Second"), nullptr);
}

TEST_F(Built, AnAssetFileLoadsAsItsType) {
    engine.WriteFile("resources/Recipes/Dragon.yaml",
                     build::AssetFile(Component(
                         "Recipe", {{"count", 3}, {"ingredients", {"moss", "star dust"}}})));
    auto* recipe = platform::Resources::Load<Recipe>("Recipes/Dragon");
    // On failure the captured log is printed, as the reason for a failed load would be there.
    ASSERT_NE(recipe, nullptr) << testing::PrintToString(engine.lines);
    EXPECT_EQ(recipe->count, 3);
    EXPECT_EQ(recipe->ingredients, (std::vector<std::string>{"moss", "star dust"}));
}

} // namespace
