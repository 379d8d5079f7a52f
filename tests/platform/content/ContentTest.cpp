/*
 * Runs content files through a real engine and checks either the objects they build or the lines
 * they log. The fixture registers the Probe types and writes a recipe and a template, and the
 * tests add scene files that refer to them. Good files are checked for field values, for
 * references that stay inside their own copy, and for event calls. Bad files are checked for a
 * message with file and line, and for whether the scene is refused or loads with an empty field.
 */
#include "support/Probe.h"
#include "support/ProbeOfEveryField.h"
#include "support/TestEngine.h"

#include "platform/audio/AudioSource.h"
#include "platform/content/Instantiate.h"
#include "platform/content/ObjectCopier.h"
#include "platform/content/Resources.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ContentLoading : public ::testing::Test {
protected:
    ContentLoading() {
        // The types have to be known before a file that names Probe or Recipe is read; otherwise
        // the load stops at an unknown type.
        RegisterProbeTypes(engine->types);
        engine.WriteFile("resources/Recipes/Dragon.yaml", R"(version: 1
asset:
  type: Recipe
  count: 3
  ingredients: [moss, dew, "star dust"]
)");
        // Paths in a template start from its root, not from the object that holds them. So "." on
        // Glow's probe means the Lamp, and "Glow" on the Lamp's probe means its child.
        engine.WriteFile("resources/Templates/Lamp.yaml", R"(version: 1
template:
  name: Lamp
  components:
    - type: Probe
      number: 1
      other: Glow
      onPoke:
        - {target: Glow, call: GameObject.SetActive, arg: false}
  children:
    - name: Glow
      components:
        - {type: Probe, peer: .}
)");
    }
    Probe& ProbeAt(const std::string& path) {
        // The second argument lets switched-off objects be found too, which the Desk Lamp, loaded
        // with active: false, depends on.
        GameObject* object = GameObject::FindInScenes(path, true);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Probe>();
    }
    TestEngine engine;
};

TEST_F(ContentLoading, FieldsOfEveryKind) {
    // The added text continues the Canvas object that the shared text leaves open, so its
    // indentation has to match: Panel becomes a child of Canvas and Other a second root.
    engine.LoadScene("Fields", std::string(probeOfEveryField) + R"(    children:
      - name: Panel
        children:
          - name: Button
            components: [{type: Probe}]
  - name: Other
)");
    Probe& probe = ProbeAt("Canvas");
    EXPECT_EQ(probe.number, -7);
    EXPECT_FLOAT_EQ(probe.speed, 2.5f);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.text, "hello: world");
    EXPECT_EQ(probe.point, (Vec2{1, 2}));
    EXPECT_EQ(probe.place, (Vec3{1, 2, 3}));
    // A colour byte becomes a fraction of 255, so 128 is about 0.502 and not exactly a half.
    EXPECT_NEAR(probe.tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(probe.tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(probe.mood, Mood::Grumpy);
    EXPECT_EQ(probe.other.Get(), GameObject::FindInScenes("Canvas/Panel/Button"));
    EXPECT_EQ(probe.peer.Get(), &ProbeAt("Canvas/Panel/Button"));
    EXPECT_EQ(probe.prefab->name(), "Lamp");
    EXPECT_EQ(probe.recipe->ingredients, (std::vector<std::string>{"moss", "dew", "star dust"}));
    EXPECT_EQ(probe.recipe->name(), "Dragon");
    EXPECT_EQ(probe.numbers, (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(probe.objects.size(), 3u);
    EXPECT_EQ(probe.objects[1].Get(), probe.gameObject());
    EXPECT_EQ(probe.objects[2]->name(), "Other");
    ASSERT_EQ(probe.steps.size(), 2u);
    EXPECT_EQ(probe.steps[0].where->name(), "Panel");
    EXPECT_EQ(probe.steps[1].label, "second");
    EXPECT_FALSE(probe.steps[1].where);
}

TEST_F(ContentLoading, TemplateInstanceWithOverridesAndItsOwnReferences) {
    // The first lamp is taken as it is. The second changes the name, the active state, the
    // position and the probe's number, and adds a child, so comparing the two shows that overrides
    // stay in their own copy.
    engine.LoadScene("Lamps", R"(version: 1
objects:
  - name: Room
    children:
      - {template: Templates/Lamp}
      - template: Templates/Lamp
        name: Desk Lamp
        active: false
        transform: {position: [4, 0]}
        components:
          - {type: Probe, number: 9}
        children:
          - name: Shade
)");
    Probe& plain = ProbeAt("Room/Lamp");
    Probe& desk = ProbeAt("Room/Desk Lamp");
    EXPECT_EQ(plain.number, 1);
    EXPECT_EQ(desk.number, 9) << "the override sets the template's own component";
    // Still one component: the listed Probe was merged into the template's Probe and not added
    // beside it.
    EXPECT_EQ(desk.gameObject()->components().size(), 1u);
    EXPECT_FALSE(desk.gameObject()->activeSelf());
    EXPECT_EQ(desk.gameObject()->localPosition.x, 4);
    EXPECT_NE(desk.gameObject()->Find("Shade"), nullptr);
    // Each copy's references point into that copy, not into the template or the other copy.
    EXPECT_EQ(desk.other.Get(), desk.gameObject()->Find("Glow"));
    EXPECT_EQ(ProbeAt("Room/Desk Lamp/Glow").peer.Get(), &desk);
    // The template's event switches off "Glow". Each copy's call must have its target moved to its
    // own child, so the plain lamp's Glow stays on.
    desk.onPoke.Invoke();
    EXPECT_FALSE(desk.gameObject()->Find("Glow")->activeSelf());
    EXPECT_TRUE(plain.gameObject()->Find("Glow")->activeSelf());
}

TEST_F(ContentLoading, CopyingALiveTreeRepointsInternalReferences) {
    auto* lamp = Resources::Load<Template>("Templates/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp, Resources::Load<Template>("Templates/Lamp")) << "one path, one object";
    GameObject* outside = GameObject::Create("Outside");
    GameObject* first = GameObject::Create("Holder");
    // CopyTree gives an owning pointer to a tree in no scene; AdoptChild takes it over and puts it
    // under Holder.
    first->AdoptChild(ObjectCopier::CopyTree(engine->types, lamp->root()));
    Probe* original = first->Find("Lamp")->GetComponent<Probe>();
    original->peer = nullptr;
    // One reference leads out of the tree about to be copied and one into it. The copier has to
    // keep the first as it is and move the second to the matching object of the copy.
    original->objects = {Ref<GameObject>(outside), Ref<GameObject>(first->Find("Lamp/Glow"))};
    auto copy = ObjectCopier::CopyTree(engine->types, *original->gameObject());
    Probe* copied = copy->GetComponent<Probe>();
    EXPECT_EQ(copied->objects[0].Get(), outside) << "a reference out of the tree stays";
    EXPECT_EQ(copied->objects[1].Get(), copy->Find("Glow"));
    // This reference has now been moved twice, from the template to the first copy and from there
    // to this one.
    EXPECT_EQ(copied->other.Get(), copy->Find("Glow"));
}

TEST_F(ContentLoading, InstantiatedCopiesComeAliveInTheScene) {
    auto* lamp = Resources::Load<Template>("Templates/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_FALSE(lamp->root().activeInHierarchy()) << "a template never runs";
    GameObject* room = GameObject::Create("Room");
    // The template is copied under a parent, then the live copy is copied without one. The second
    // copy becomes a root and does not join the Room of its original, so the Room keeps one child.
    GameObject* first = Instantiate(*lamp, room);
    GameObject* second = Instantiate(*first);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(second->GetComponent<Probe>()->isActiveAndEnabled());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(second->GetComponent<Probe>()->other.Get(), second->Find("Glow"));
    EXPECT_EQ(room->childCount(), 1);
}

TEST_F(ContentLoading, SceneEventCallsFromDataAndListenersFromCode) {
    // Takes one call for each kind of argument: none, whole number, number, text, flag, object
    // path and resource path. The probe writes each call down in its list, so both the order and
    // the converted values can be compared.
    engine.LoadScene("Events", R"(version: 1
objects:
  - name: Canvas
    components:
      - type: Probe
        onPoke:
          - {target: ., call: Probe.Poke}
          - {target: ., call: Probe.TakeInt, arg: 4}
          - {target: ., call: Probe.TakeFloat, arg: 0.5}
          - {target: ., call: Probe.TakeText, arg: moon}
          - {target: ., call: Probe.TakeFlag, arg: true}
          - {target: ., call: Probe.TakeObject, arg: Child}
          - {target: ., call: Probe.TakeRecipe, arg: Recipes/Dragon}
        onCount:
          - {target: ., call: Probe.TakeInt}
          - {target: ., call: Probe.TakeInt, arg: 100}
    children:
      - name: Child
)");
    Probe& probe = ProbeAt("Canvas");
    int fromCode = 0;
    probe.onPoke.AddListener([&] { ++fromCode; });
    probe.onPoke.Invoke();
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Poke", "int 4", "float 0.500000", "text moon",
                                                     "flag on", "object Child", "recipe Dragon"}));
    EXPECT_EQ(fromCode, 1);
    // Clears what code has added and leaves the calls that came from the file, so the second raise
    // still makes all seven of them.
    probe.onPoke.RemoveAllListeners();
    probe.calls.clear();
    probe.onPoke.Invoke();
    EXPECT_EQ(fromCode, 1) << "code listeners removed";
    EXPECT_EQ(probe.calls.size(), 7u) << "data callbacks kept";
    probe.calls.clear();
    // The first call names no argument and gets the raised 12; the second has its own 100, which
    // wins over the raised value.
    probe.onCount.Invoke(12);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"int 12", "int 100"}))
        << "a call without its own argument takes the event's";
}

TEST_F(ContentLoading, ListenersRemovingEachOtherDuringARaise) {
    SceneEvent event;
    std::vector<int> called;
    // Declared ahead of the first listener, which captures it by reference. The id is filled in
    // below, before the first raise, so the listener removes the right one.
    ListenerId second = 0;
    event.AddListener([&] {
        called.push_back(1);
        event.RemoveListener(second);
        event.AddListener([&] { called.push_back(9); });
    });
    second = event.AddListener([&] { called.push_back(2); });
    event.AddListener([&] { called.push_back(3); });
    // The first listener runs, removes the second and adds a new one. The third still runs, but
    // the new one has to wait for the next raise, so 9 is missing from the list.
    event.Invoke();
    EXPECT_EQ(called, (std::vector<int>{1, 3}))
        << "a removed listener is skipped, an added one waits";
    GameObject* owner = GameObject::Create("Owner");
    event.AddListener(*owner, [&] { called.push_back(7); });
    Object::Destroy(owner);
    engine.Step();
    called.clear();
    // The first listener adds another 9 at each raise and removes the second again, which by now
    // does nothing. So this raise calls 1, 3 and the 9 added last time, while the 9 added during
    // this raise waits.
    event.Invoke();
    EXPECT_EQ(called, (std::vector<int>{1, 3, 9})) << "the owned listener went with its owner";
    // The exception must be caught and logged for each listener separately, so that the one added
    // after it is still called.
    event.AddListener([] { throw NullReference("empty reference"); });
    event.AddListener([&] { called.push_back(5); });
    event.Invoke();
    EXPECT_TRUE(engine.Logged("Event listener failed: empty reference"));
    EXPECT_EQ(called.back(), 5) << "a failing listener does not stop the others";
}

TEST_F(ContentLoading, FaultsNameFileAndLineAndBuildNothing) {
    struct Case {
        const char* name;
        std::string yaml;
        std::string fault;
    };
    const std::string head = "version: 1\nobjects:\n  - name: A\n    components:\n";
    // Each row holds a single fault, so the message can be tied to it. The value 1e38 is a finite
    // float and gets as far as the range check for rects, while 1e999 is already refused as a
    // number. The component row puts B after the reference, so paths must be looked up once the
    // whole file is known.
    Case cases[] = {
        {"syntax", "version: 1\nobjects:\n  - name: [A\n", "Bad.yaml:4:"},
        {"unknown type", head + "      - type: Teapot\n",
         "Bad.yaml:5: unknown component type 'Teapot'"},
        {"unknown field", head + "      - type: Probe\n        numbr: 1\n",
         "Bad.yaml:6: unknown field 'numbr' in Probe"},
        {"unknown operation",
         head + "      - type: Probe\n        onPoke: [{target: ., call: Probe.Pok}]\n",
         "Bad.yaml:6: unknown operation 'Pok' of Probe"},
        {"missing argument",
         head + "      - type: Probe\n        onPoke: [{target: ., call: Probe.TakeInt}]\n",
         "Bad.yaml:6: Probe.TakeInt needs an argument of kind int"},
        {"wrong value type", head + "      - type: Probe\n        number: lots\n",
         "Bad.yaml:6: expected a whole number in range, found 'lots'"},
        {"unknown name of a value", head + "      - type: Probe\n        mood: Sulky\n",
         "Bad.yaml:6: expected one of Calm, Happy, Grumpy, found 'Sulky'"},
        {"huge int", head + "      - type: Probe\n        number: 99999999999999\n",
         "Bad.yaml:6: expected a whole number in range"},
        {"huge float", head + "      - type: Probe\n        speed: 1e999\n",
         "Bad.yaml:6: expected a finite number"},
        {"dangling reference", head + "      - type: Probe\n        other: Nowhere/Thing\n",
         "Bad.yaml:6: no object at path 'Nowhere/Thing'"},
        {"component missing", head + "      - type: Probe\n        peer: /B\n  - name: B\n",
         "Bad.yaml:6: the object at '/B' has no component of the expected type"},
        {"path leaving content", head + "      - type: Probe\n        recipe: ../../etc/passwd\n",
         "Bad.yaml:6: bad resource path '../../etc/passwd'"},
        {"absolute path", head + "      - type: Probe\n        recipe: /etc/passwd\n",
         "bad resource path '/etc/passwd'"},
        {"wrong asset type", head + "      - type: Probe\n        recipe: Templates/Lamp\n",
         "Bad.yaml:6: 'Templates/Lamp' is not the asset type this field holds"},
        {"rect far off any screen",
         "version: 1\nobjects:\n  - name: A\n    rect: {size: [1e38, 10]}\n",
         "Bad.yaml:4: a rect's values must lie within -100000 and 100000"},
        {"no version", "objects: []\n", "Bad.yaml:1: no format version"},
        {"future version", "version: 7\nobjects: []\n",
         "Bad.yaml:1: format version 7 is not supported"},
        {"unnamed object", "version: 1\nobjects:\n  - active: true\n",
         "Bad.yaml:3: an object needs a name"},
        {"unknown key", "version: 1\nobjects:\n  - name: A\n    colour: red\n",
         "Bad.yaml:4: unknown key 'colour' in an object"},
    };
    for (auto& c : cases) {
        // Without this, a message left from an earlier row could satisfy the check of a later one.
        engine.lines.clear();
        engine.WriteFile("scenes/Bad.yaml", c.yaml);
        EXPECT_FALSE(engine->scenes.LoadNow("Bad")) << c.name;
        EXPECT_TRUE(engine.Logged(c.fault))
            << c.name << ": " << (engine.lines.empty() ? "" : engine.lines[0]);
        EXPECT_TRUE(engine.Logged("content/scenes/Bad.yaml")) << c.name;
        // A fault must leave no half-built scene behind, even where objects before it were sound.
        EXPECT_EQ(engine->scenes.ActiveScene().roots().size(), 0u) << c.name << ": nothing built";
    }
}

// Where a name is shared, a path goes on through the first of those siblings only, and the
// file is warned about at the reference's line.
TEST_F(ContentLoading, ReferencePathsReachTheFirstOfSiblingsOfOneName) {
    struct Case {
        const char* path;
        // Room's own probe gives no number in the file, so 0 stands for Room itself. The other
        // probes have different numbers, which makes a wrong turn among equal names show up.
        int reached;      // the number of the probe reached; -1 for none
        const char* said; // the warning or the fault; empty for none
    };
    // "Shelf/Jar" goes to the first Shelf and its first Jar, which is 1. "Shelf/Lid" fails
    // although a Lid exists, because it is under the second Shelf and the search does not go back
    // to try that one. A leading slash starts at the scene's roots and is left out of the message.
    const Case cases[] = {
        {".", 0, ""},
        {"Shelf", 10, "the path 'Shelf' passes 'Shelf', a name that siblings share"},
        {"Shelf/Jar", 1, "the path 'Shelf/Jar' passes 'Shelf'"},
        {"Shelf//Jar/", 1, "the path 'Shelf//Jar/' passes 'Shelf'"},
        {"Cupboard/Jar", 3, "the path 'Cupboard/Jar' passes 'Jar'"},
        {"/Room/Cupboard", 12, ""},
        {"/Hall", 4, "the path 'Hall' passes 'Hall'"},
        {"Shelf/Lid", -1, "no object at path 'Shelf/Lid'"},
        {"/Hall/Room", -1, "no object at path 'Hall/Room'"},
        {"Nowhere", -1, "no object at path 'Nowhere'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        engine.lines.clear();
        // The reference is placed on the fifth line of the file, which is the line the messages
        // must name.
        engine.WriteFile("scenes/Paths.yaml", std::string(R"(version: 1
objects:
  - name: Room
    components:
      - {type: Probe, peer: ')") + c.path + R"('}
    children:
      - name: Shelf
        components: [{type: Probe, number: 10}]
        children:
          - {name: Jar, components: [{type: Probe, number: 1}]}
          - {name: Jar, components: [{type: Probe, number: 2}]}
      - name: Shelf
        components: [{type: Probe, number: 11}]
        children:
          - {name: Lid, components: [{type: Probe, number: 5}]}
      - name: Cupboard
        components: [{type: Probe, number: 12}]
        children:
          - {name: Jar, components: [{type: Probe, number: 3}]}
          - {name: Jar, components: [{type: Probe, number: 6}]}
  - name: Hall
    components: [{type: Probe, number: 4}]
  - name: Hall
    components: [{type: Probe, number: 7}]
)");
        bool loaded = engine->scenes.LoadNow("Paths");
        // A path that reaches nothing stops the load, while a shared name only brings a warning.
        EXPECT_EQ(loaded, c.reached >= 0);
        if (loaded) {
            EXPECT_EQ(ProbeAt("Room").peer->number, c.reached);
            // Among the paths that load, the warning must appear exactly where a text is given, so
            // unshared paths such as "." must stay quiet.
            EXPECT_EQ(engine.Logged("siblings share"), *c.said != 0);
        }
        if (*c.said) {
            EXPECT_TRUE(engine.Logged(std::string("Paths.yaml:5: ") + c.said));
        }
    }
}

TEST_F(ContentLoading, HostileFilesAreRefused) {
    // Brackets might still begin a key, and the parser gives up looking for its colon; lists in
    // lists are nesting it takes, as deep as they go.
    std::string deep = "version: 1\nobjects:\n";
    std::string deepLists = deep;
    for (int i = 0; i < 10000; ++i) {
        deep += "[";
        deepLists += "- ";
    }
    engine.WriteFile("scenes/Deep.yaml", deep);
    engine.WriteFile("scenes/DeepLists.yaml", deepLists);
    std::string nested = "version: 1\nobjects:\n  - name: L0\n";
    // Gives 210 objects, L0 to L209, each the child of the one before, which is more than the 200
    // allowed. Each child adds a list and a map, about 420 levels of YAML, so the file stays under
    // the parser's limit of 500 and is stopped by the limit on objects.
    for (int i = 1; i < 210; ++i)
        nested += std::string(i * 4, ' ') + "children:\n" + std::string(i * 4 + 2, ' ') +
                  "- name: L" + std::to_string(i) + "\n";
    engine.WriteFile("scenes/Nested.yaml", nested);
    struct Case {
        const char* scene;
        const char* fault;
    } cases[] = {
        {"Deep", "content/scenes/Deep.yaml:3: "},
        {"DeepLists", "content/scenes/DeepLists.yaml:3: nested more than 500 levels deep"},
        {"Nested", "objects nested deeper than 200"},
        {"Missing", "content/scenes/Missing.yaml: no such file"},
        {"../../etc/passwd", "bad scene name"},
    };
    for (auto& c : cases) {
        engine.lines.clear();
        EXPECT_FALSE(engine->scenes.LoadNow(c.scene)) << c.scene;
        EXPECT_TRUE(engine.Logged(c.fault))
            << c.scene << ": " << (engine.lines.empty() ? "" : engine.lines[0]);
    }
}

TEST_F(ContentLoading, AMissingOrDamagedResourceLeavesItsFieldEmptyAndTheSceneLoads) {
    engine.WriteFile("resources/Recipes/Torn.yaml", "version: 1\nasset: [\n");
    engine.WriteFile("resources/Templates/Broken.yaml",
                     "version: 1\ntemplate:\n  name: B\n  components:\n    - type: Nope\n");
    // Five bytes, too short to hold even the size field that follows the RIFF tag.
    engine.WriteFile("resources/Sounds/Torn.wav", "RIFF\x10");
    // Sound in itself but with a clip that cannot be read, to check the same rule one level
    // further down, inside a template used by the scene.
    engine.WriteFile("resources/Templates/Noisy.yaml",
                     "version: 1\ntemplate:\n  name: Noisy\n  components:\n"
                     "    - {type: AudioSource, clip: Sounds/Torn}\n");
    struct Case {
        const char* what;
        std::string components;
        std::string fault;
    };
    const Case cases[] = {
        {"a missing data asset", "{type: Probe, number: 5, recipe: Recipes/Unicorn}",
         "content/scenes/Uses.yaml:5: no resource 'Recipes/Unicorn'"},
        {"a damaged data asset", "{type: Probe, number: 5, recipe: Recipes/Torn}",
         "content/scenes/Uses.yaml:5: content/resources/Recipes/Torn.yaml:"},
        {"a damaged template", "{type: Probe, number: 5, prefab: Templates/Broken}",
         "content/scenes/Uses.yaml:5: content/resources/Templates/Broken.yaml:5: unknown "
         "component type 'Nope'"},
        {"a truncated sound", "{type: AudioSource, clip: Sounds/Torn}",
         "content/scenes/Uses.yaml:5: content/resources/Sounds/Torn.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine.WriteFile("scenes/Uses.yaml", "version: 1\nobjects:\n  - name: A\n    components:\n"
                                             "      - " +
                                                 c.components +
                                                 "\n  - template: Templates/Noisy\n");
        // Unlike a bad path or an asset of the wrong type, a resource that is missing or damaged
        // does not stop the scene from loading.
        ASSERT_TRUE(engine->scenes.LoadNow("Uses")) << testing::PrintToString(engine.lines);
        EXPECT_TRUE(engine.Logged(c.fault)) << testing::PrintToString(engine.lines);
        // The log is not cleared between rows. Noisy is read and reported in the first one and
        // comes from the cache afterwards, so the later rows find that same line again.
        EXPECT_TRUE(engine.Logged("content/resources/Templates/Noisy.yaml:5: "
                                  "content/resources/Sounds/Torn.wav"))
            << "a template's own reference is reported the same way, once: it is cached";
        GameObject* a = GameObject::FindInScenes("A");
        // The sound row has no Probe, so the pointer is null there and the clip is checked
        // instead.
        if (Probe* probe = a->GetComponent<Probe>()) {
            EXPECT_EQ(probe->number, 5) << "the rest of the component is loaded";
            EXPECT_FALSE(probe->recipe);
            EXPECT_FALSE(probe->prefab);
        } else {
            EXPECT_FALSE(a->GetComponent<AudioSource>()->clip);
        }
        EXPECT_FALSE(GameObject::FindInScenes("Noisy")->GetComponent<AudioSource>()->clip);
    }
}

TEST_F(ContentLoading, FaultyResourceFileIsReportedThroughTheSceneThatNeedsIt) {
    engine.WriteFile("resources/Templates/Broken.yaml",
                     "version: 1\ntemplate:\n  name: B\n  components:\n    - type: Nope\n");
    // Here the template is the object itself and not the value of a field, so there is nothing
    // that could be left empty and the whole load has to fail.
    engine.WriteFile("scenes/UsesBroken.yaml",
                     "version: 1\nobjects:\n  - template: Templates/Broken\n");
    EXPECT_FALSE(engine->scenes.LoadNow("UsesBroken"));
    // The message leads from the place that needs the resource to the fault inside it: first the
    // scene's line, then the template's own file and line.
    EXPECT_TRUE(
        engine.Logged("content/scenes/UsesBroken.yaml:3: "
                      "content/resources/Templates/Broken.yaml:5: unknown component type 'Nope'"))
        << engine.lines[0];
    // The template has itself as a child, so building it would never come to an end. The load must
    // notice that the path is already being loaded, return null and name it.
    engine.WriteFile(
        "resources/Templates/Loop.yaml",
        "version: 1\ntemplate:\n  name: L\n  children:\n    - template: Templates/Loop\n");
    EXPECT_EQ(Resources::Load<Template>("Templates/Loop"), nullptr);
    EXPECT_TRUE(engine.Logged("resource 'Templates/Loop' refers to itself"));
}

} // namespace
