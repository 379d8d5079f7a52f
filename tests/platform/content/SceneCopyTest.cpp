// A scene visited again is a copy of the one built at its first visit.
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "platform/content/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace platform;

namespace {

// One engine serves the whole test, so scenes built at a first visit stay in its memory for the
// later ones.
class SceneCopies : public ::testing::Test {
protected:
    SceneCopies() {
        RegisterProbeTypes(engine->types);
        engine.WriteFile("resources/Recipes/Dragon.yaml",
                         "version: 1\nasset:\n  type: Recipe\n  count: 3\n");
        engine.WriteFile("resources/Templates/Lamp.yaml", R"(version: 1
template:
  name: Lamp
  components:
    - {type: Probe, other: Glow, recipe: Recipes/Missing}
  children:
    - name: Glow
)");
        engine.WriteFile("scenes/Other.yaml", "version: 1\nobjects:\n  - name: Elsewhere\n");
        engine.WriteFile("scenes/Room.yaml", R"(version: 1
objects:
  - name: Room
    components:
      - type: Probe
        number: 4
        other: /Hall/Door
        recipe: Recipes/Dragon
        prefab: Templates/Nowhere
        onPoke: [{target: /Hall/Door, call: GameObject.SetActive, arg: false}]
    children:
      - {template: Templates/Lamp}
  - name: Hall
    children:
      - name: Door
      - name: Door
  - name: Path
    components: [{type: Probe, other: /Hall/Door}]
)");
    }
    Probe& ProbeAt(const std::string& path) {
        GameObject* object = GameObject::FindInScenes(path, true);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Probe>();
    }
    // Returns void because ASSERT_TRUE needs that. A failure here leaves only this helper, not the
    // test that called it.
    void Visit(const std::string& scene) {
        ASSERT_TRUE(engine->scenes.LoadNow(scene)) << testing::PrintToString(engine.lines);
        engine.Step();
    }
    // Counts log lines that contain the fragment; a line that has it twice counts once.
    size_t Count(const std::string& fragment) const {
        return static_cast<size_t>(
            std::count_if(engine.lines.begin(), engine.lines.end(), [&](const std::string& line) {
                return line.find(fragment) != std::string::npos;
            }));
    }
    TestEngine engine;
};

TEST_F(SceneCopies, EachVisitIsAFreshCopyWithItsOwnReferences) {
    Visit("Room");
    Probe& first = ProbeAt("Room");
    // The first visit is changed in three ways: a field, the door switched off by the event, and a
    // destroyed lamp. Objects shared between visits would let one of these show up in the next.
    // The reference to the first probe is not used after its scene is left.
    first.number = 99;
    first.onPoke.Invoke();
    GameObject::Destroy(GameObject::FindInScenes("Room/Lamp"));
    Visit("Other");
    Visit("Room");
    Probe& again = ProbeAt("Room");
    EXPECT_EQ(again.number, 4) << "what the last visit changed is gone";
    ASSERT_NE(GameObject::FindInScenes("Room/Lamp"), nullptr);
    // Taken by index because two children share the name.
    GameObject* door = GameObject::FindInScenes("Hall")->GetChild(0);
    EXPECT_TRUE(door->activeSelf());
    EXPECT_EQ(again.other.Get(), door) << "a reference into another root follows the copy";
    EXPECT_TRUE(door->activeInHierarchy());
    EXPECT_EQ(ProbeAt("Room/Lamp").other.Get(), GameObject::FindInScenes("Room/Lamp/Glow"));
    EXPECT_EQ(again.recipe.Get(), Resources::Load<Recipe>("Recipes/Dragon"));
    // Comes last because it switches off the door that the checks above expect to be active.
    again.onPoke.Invoke();
    EXPECT_FALSE(door->activeSelf()) << "the event's target is this visit's door";
}

TEST_F(SceneCopies, EachVisitSaysWhatTheSceneFileGetsWrong) {
    const std::string missing = "content/scenes/Room.yaml:9: no resource 'Templates/Nowhere'";
    const std::string shared = "content/scenes/Room.yaml:7: the path 'Hall/Door' passes 'Door'";
    const std::string templateFault =
        "content/resources/Templates/Lamp.yaml:5: no resource 'Recipes/Missing'";
    // The first round builds the scene and the other two copy it, so a total equal to the round
    // number means that copies repeat the messages of the build.
    for (int visit = 1; visit <= 3; ++visit) {
        Visit("Room");
        Visit("Other");
        SCOPED_TRACE(visit);
        EXPECT_EQ(Count(missing), static_cast<size_t>(visit));
        EXPECT_EQ(Count(shared), static_cast<size_t>(visit));
        // The second use of the ambiguous path has its own line and so its own message.
        EXPECT_EQ(Count("content/scenes/Room.yaml:18: the path 'Hall/Door'"),
                  static_cast<size_t>(visit));
        EXPECT_EQ(Count(templateFault), 1u) << "the template is read once and said once";
    }
}

TEST_F(SceneCopies, AChangedFileIsBuiltAgain) {
    Visit("Room");
    // Room is loaded again while it is still the current scene. The new file has no Hall, so a
    // leftover Hall would betray the old build.
    engine.WriteFile("scenes/Room.yaml", "version: 1\nobjects:\n  - name: Room\n    components:\n"
                                         "      - {type: Probe, number: 12345}\n");
    Visit("Room");
    EXPECT_EQ(ProbeAt("Room").number, 12345);
    EXPECT_EQ(GameObject::FindInScenes("Hall"), nullptr);
    engine.WriteFile("scenes/Room.yaml", "version: 1\nobjects:\n  - name: Room\n    bad: 1\n");
    EXPECT_FALSE(engine->scenes.LoadNow("Room"));
    EXPECT_TRUE(engine.Logged("content/scenes/Room.yaml:4: unknown key 'bad' in an object"))
        << "a file that turned bad is not copied from its good past";
}

TEST_F(SceneCopies, UnloadingUnusedAssetsFreesWhatOnlyALeftSceneHeld) {
    Visit("Room");
    Visit("Other");
    // Leaving the scene frees nothing by itself. Without this check, the zero below could also
    // mean that nothing was ever cached.
    EXPECT_GT(engine->resources.CachedCount(), 0u);
    Resources::UnloadUnusedAssets();
    engine.Step();
    // Reaching zero means that the build kept for copying Room no longer holds its recipe and
    // template either.
    EXPECT_EQ(engine->resources.CachedCount(), 0u);
    Visit("Room");
    ASSERT_NE(ProbeAt("Room").recipe.Get(), nullptr) << "read again";
    // The count of 3 stands only in the recipe file, so the value shows that the recipe was really
    // read and not just replaced by an empty one.
    EXPECT_EQ(ProbeAt("Room").recipe->count, 3);
}

} // namespace
