// Built scenes kept on disk: read back as they were built, and never trusted when anything they
// came from changed or the file is not what was written.
#include "support/Probe.h"
#include "support/ProbeOfEveryField.h"
#include "support/TestEngine.h"

#include "platform/content/ObjectCopier.h"
#include "platform/content/Resources.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include <sys/stat.h>

using namespace platform;

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they lie on disk, which matters because the tests index and cut
// them by offset. A file that cannot be opened comes back as an empty string, with no error.
std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed by the end of
// the statement, and an engine started next sees the new content. The folder must exist already: a
// failed open is silent.
void WriteBytes(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A content folder and a cache folder that outlive the engines, one engine per start.
class SceneCacheFiles : public ::testing::Test {
public:
    // The random number keeps two runs on one machine out of each other's folders. The sources are
    // written through the engine, so Start has to come first; no scene is loaded yet, and each
    // test begins without a kept file.
    SceneCacheFiles()
        : root(fs::temp_directory_path() /
               ("moonbrew-cache-test-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(root / "content" / "scenes");
        Start();
        engine->WriteFile("resources/Recipes/Dragon.yaml",
                          "version: 1\nasset:\n  type: Recipe\n  count: 3\n");
        // The Probe's `other` names the template's own child Glow. The tests use this to see that
        // a placed copy points at its own Glow, under Desk Lamp.
        engine->WriteFile("resources/Templates/Lamp.yaml", R"(version: 1
template:
  name: Lamp
  components:
    - {type: Probe, number: 1, other: Glow}
  children:
    - name: Glow
)");
        engine->WriteFile("scenes/Other.yaml", "version: 1\nobjects:\n  - name: Elsewhere\n");
        // The text goes on inside the component that probeOfEveryField leaves open, so the eight
        // spaces before onPoke must match its indentation. Pictures/Later and Recipes/Unknown have
        // no file on purpose. The line with Recipes/Unknown is the 41st of the joined text, and
        // the tests look for that number in the log: adding or removing a line above it means
        // changing them too.
        engine->WriteFile("scenes/Fields.yaml", std::string(probeOfEveryField) + R"(        onPoke:
          - {target: Panel/Button, call: Probe.TakeInt, arg: 4}
          - {target: Panel/Button, call: Probe.TakeObject, arg: /Other}
          - {target: Panel/Button, call: Probe.TakeRecipe, arg: Recipes/Dragon}
          - {target: Panel/Button, call: Probe.TakeText, arg: "a b"}
        onCount: [{target: Panel/Button, call: Probe.TakeInt}]
    children:
      - name: Panel
        rect: {anchorMin: [0, 1], size: [300, 200], pos: [10, -20]}
        children:
          - name: Button
            active: false
            transform: {position: [1, 2, 3], rotation: 45, scale: [2, 2]}
            components:
              - {type: Probe}
              - {type: Image, picture: Pictures/Later, color: [1, 0, 0, 0.5]}
          - {template: Templates/Lamp, name: Desk Lamp, components: [{type: Probe, number: 9}]}
  - name: Other
    components: [{type: Probe, recipe: Recipes/Unknown}]
)");
    }
    ~SceneCacheFiles() override {
        // Members are destroyed after this body has run, so without the reset the folders would be
        // removed under a live engine.
        engine.reset();
        fs::remove_all(root);
    }
    // A new start of the game: nothing in memory, the cache folder as the last one left it.
    void Start(const std::string& content = "content") {
        // Assigning alone would build the new engine while the old one still lived; the reset
        // keeps the two from overlapping.
        engine.reset();
        engine = std::make_unique<TestEngine>((root / content).string(), cacheDir(),
                                              (root / "cooked").string());
        // Types belong to the engine, so they are registered again on each start, before a scene
        // is loaded.
        RegisterProbeTypes((*engine)->types);
        // Registers one type more than a file cooked by an earlier start was made with, which is
        // how a test gets a mismatch of types without touching the file.
        if (moreTypes) (*engine)->types.Register<Recipe>("Menu");
    }
    std::string cacheDir() const { return (root / "cache").string(); }
    // What the build makes of these files below the content folder.
    void Cook(std::initializer_list<std::string> files) {
        for (const std::string& relative : files) {
            std::string error;
            // The path is taken from the engine's own content folder, so it follows whichever
            // folder Start was given. The names stay relative, as in "scenes/Fields.yaml", because
            // CookedName needs them in that form.
            std::string bytes = (*engine)->content.Cook(
                (fs::path((*engine)->content.ResourceFile("")).parent_path() / relative).string(),
                error);
            // A failed ASSERT leaves Cook but not the test that called it, so the test runs on
            // with the remaining files uncooked.
            ASSERT_EQ(error, "") << relative;
            ASSERT_NE(bytes, "") << relative;
            fs::path file = root / "cooked" / SceneCache::CookedName(relative);
            fs::create_directories(file.parent_path());
            WriteBytes(file.string(), bytes);
        }
    }
    // Spells out by hand the place where Cook puts a scene through CookedName; the two must agree,
    // or the spoiling steps would change a file that no engine reads.
    std::string CookedFileOf(const std::string& scene) {
        return (root / "cooked" / "scenes" / (scene + ".scene")).string();
    }
    std::string CacheFileOf(const std::string& scene) {
        return (*engine)->content.cache().CacheFile((*engine)->content.SceneFile(scene));
    }
    // Asks the cache itself, with the types of the running engine, instead of looking whether a
    // file exists: a file that lies there but is refused must not count.
    bool Cached(const std::string& scene) {
        return (*engine)
            ->content.cache()
            .Find((*engine)->content.SceneFile(scene), (*engine)->types)
            .bytes.has_value();
    }
    // The binary form of a scene as it loads now, to compare two loads field by field.
    std::string Encoded(const std::string& scene) {
        // Loading is half the purpose: with a cache folder set, LoadScene also leaves the kept
        // file behind, and several tests call this for that effect. The loaded scene is gone on
        // return, so live objects have to be looked up after scenes.LoadNow instead. A failed load
        // is reported and gives an empty string.
        std::string error;
        std::unique_ptr<Scene> loaded = (*engine)->content.LoadScene(scene, error);
        EXPECT_NE(loaded, nullptr) << error;
        if (!loaded) return {};
        BuiltScene copy;
        // Encode takes a BuiltScene, so the loaded trees are copied into one. Both sides of a
        // comparison go through this same copy, which leaves differences in the loaded objects as
        // what can tell them apart.
        copy.roots = ObjectCopier::CopyTrees((*engine)->types, loaded->roots());
        return (*engine)->content.cache().Encode((*engine)->content.SceneFile(scene), copy,
                                                 (*engine)->types);
    }
    // The object must be in a loaded scene and hold a Probe, as the result is dereferenced
    // straight away. The `true` is there for Button, which the scene file makes inactive.
    Probe& ProbeAt(const std::string& path) {
        GameObject* object = GameObject::FindInScenes(path, true);
        EXPECT_NE(object, nullptr) << path;
        return *object->GetComponent<Probe>();
    }

    using Step = std::function<void(SceneCacheFiles&)>;
    // Changes the bytes of the file kept for Fields, where the file is `fileOf`.
    static Step Spoiled(std::string (SceneCacheFiles::*fileOf)(const std::string&),
                        std::function<void(std::string&)> change) {
        // Both captures are by value because the step runs long after Spoiled has returned. The
        // file's path is worked out when the step runs, from the engine of that moment.
        return [fileOf, change](SceneCacheFiles& test) {
            std::string file = (test.*fileOf)("Fields");
            std::string content = ReadBytes(file);
            change(content);
            WriteBytes(file, content);
        };
    }
    // Fields' first number becomes -8.
    void EditFields() {
        std::string file = (*engine)->content.SceneFile("Fields");
        std::string text = ReadBytes(file);
        // The 10 is the length of "number: -7", and the new text is just as long. The text must be
        // present: if find fails, replace throws. That is why a test that edits more than once has
        // to put the source back in between.
        text.replace(text.find("number: -7"), 10, "number: -8");
        WriteBytes(file, text);
    }

    // Holds the content, cache and cooked folders side by side, so a test can remove or rename one
    // and leave the others.
    fs::path root;
    std::unique_ptr<TestEngine> engine;
    // Read by Start, so setting it changes nothing until the next one.
    bool moreTypes = false;
};

TEST_F(SceneCacheFiles, AColdStartReadsTheSceneBackAsItWasBuilt) {
    std::string built = Encoded("Fields");
    EXPECT_TRUE(fs::is_regular_file(CacheFileOf("Fields")));
    Start();
    // Without this check the test could pass for the wrong reason: a scene built from its YAML
    // again would encode to the same bytes.
    ASSERT_TRUE(Cached("Fields"));
    EXPECT_EQ(Encoded("Fields"), built) << "every object, component and field as built";
    // Equal bytes do not show that references lead to live objects, so the scene is now loaded for
    // real and its pointers are compared with what a lookup by path finds.
    ASSERT_TRUE((*engine)->scenes.LoadNow("Fields"));
    Probe& probe = ProbeAt("Canvas");
    EXPECT_EQ(probe.number, -7);
    EXPECT_EQ(probe.mood, Mood::Grumpy);
    EXPECT_EQ(probe.peer.Get(), &ProbeAt("Canvas/Panel/Button"));
    EXPECT_EQ(probe.objects[2].Get(), GameObject::FindInScenes("Other"));
    EXPECT_EQ(probe.recipe.Get(), Resources::Load<Recipe>("Recipes/Dragon"));
    EXPECT_EQ(probe.prefab.Get(), Resources::Load<Template>("Templates/Lamp"));
    EXPECT_EQ(probe.steps[0].where.Get(), GameObject::FindInScenes("Canvas/Panel"));
    // The scene adds its own Probe with number 9 to a template whose Probe has number 1; the
    // scene's value must be the one that survives the cache.
    EXPECT_EQ(ProbeAt("Canvas/Panel/Desk Lamp").number, 9);
    EXPECT_EQ(ProbeAt("Canvas/Panel/Desk Lamp").other.Get(),
              GameObject::FindInScenes("Canvas/Panel/Desk Lamp/Glow"));
    GameObject* button = GameObject::FindInScenes("Canvas/Panel/Button", true);
    EXPECT_EQ(button->localRotation, 45);
    ASSERT_NE(button->GetComponent<Image>()->picture.Get(), nullptr) << "a stand-in, as built";
    // The recorded calls must come in the order of the file. The onCount entry has no arg of its
    // own, so the 8 given to Invoke is what reaches TakeInt, as "int 8". Button is inactive and is
    // called all the same.
    probe.onPoke.Invoke();
    probe.onCount.Invoke(8);
    EXPECT_EQ(
        ProbeAt("Canvas/Panel/Button").calls,
        (std::vector<std::string>{"int 4", "object Other", "recipe Dragon", "text a b", "int 8"}));
    EXPECT_TRUE(engine->Logged("content/scenes/Fields.yaml:41: no resource 'Recipes/Unknown'"))
        << "what the scene file gets wrong is said on a start from the cache too";
}

TEST_F(SceneCacheFiles, ACacheFileThatIsNotWhatWasWrittenIsBuiltAgain) {
    struct Case {
        const char* what;
        Step spoil;
        std::string line;
        // What the rebuilt scene shows of a changed source; none: the scene is as before.
        Step check;
    };
    // Steps that change the kept file in place, for the cases where it is still a regular file.
    auto bytes = [](std::function<void(std::string&)> change) {
        return Spoiled(&SceneCacheFiles::CacheFileOf, std::move(change));
    };
    // Whatever took the file's place, never waited on or read without end.
    auto replaced = [](std::function<void(const std::string&)> make) {
        return [make](SceneCacheFiles& test) {
            std::string file = test.CacheFileOf("Fields");
            // The name has to be free first: a folder, a FIFO or a link cannot be made where a
            // file already stands.
            fs::remove(file);
            make(file);
        };
    };
    const std::string unreadable = "content/scenes/Fields.yaml cannot be read: ";
    const std::string changed = "content/scenes/Fields.yaml is out of date";
    // The cases share one content folder and run in this order. Those that change a source come
    // last, because their edits stay: from the edit of Fields on, its number is -8. The expected
    // reasons also fix the order of the checks: a change to byte 4 must be told as another format
    // and not as damage, while one flipped bit near the end leaves the length right and must be
    // told as damage.
    const Case cases[] = {
        {"cut in its header",
         bytes([](std::string& b) { b.resize(10); }),
         "content/scenes/Fields.yaml is truncated",
         {}},
        {"cut short",
         bytes([](std::string& b) { b.resize(b.size() - 7); }),
         "content/scenes/Fields.yaml is truncated",
         {}},
        {"a damaged byte",
         bytes([](std::string& b) { b[b.size() - 20] ^= 0x40; }),
         "content/scenes/Fields.yaml is damaged",
         {}},
        {"empty",
         bytes([](std::string& b) { b.clear(); }),
         "content/scenes/Fields.yaml is truncated",
         {}},
        {"some other file",
         bytes([](std::string& b) { b = "#!/bin/sh\necho this is no cache\n"; }),
         "content/scenes/Fields.yaml is not a scene cache",
         {}},
        {"another format",
         bytes([](std::string& b) { b[4] = static_cast<char>(b[4] + 1); }),
         "content/scenes/Fields.yaml is of another format",
         {}},
        {"a folder",
         replaced([](const std::string& file) { fs::create_directories(file + "/inside"); }),
         unreadable + "a folder, not a file",
         {}},
        {"a FIFO",
         replaced([](const std::string& file) { mkfifo(file.c_str(), 0600); }),
         unreadable + "not a regular file",
         {}},
        {"a link to an endless device",
         replaced([](const std::string& file) { fs::create_symlink("/dev/zero", file); }),
         unreadable + "not a regular file",
         {}},
        {"another scene's",
         [](SceneCacheFiles& test) {
             // Other has no kept file until it has been loaded once under this cache folder.
             test.Encoded("Other");
             fs::copy_file(test.CacheFileOf("Other"), test.CacheFileOf("Fields"),
                           fs::copy_options::overwrite_existing);
         },
         "content/scenes/Fields.yaml belongs to another file",
         {}},
        {"the scene file changed", [](SceneCacheFiles& test) { test.EditFields(); }, changed,
         [](SceneCacheFiles& test) { EXPECT_EQ(test.ProbeAt("Canvas").number, -8); }},
        {"a template it places changed",
         [](SceneCacheFiles& test) {
             // The scene file stays untouched here. The new Lamp gains a Flame, and finding that
             // below Desk Lamp proves that the scene was built from the new template.
             test.engine->WriteFile("resources/Templates/Lamp.yaml",
                                    "version: 1\ntemplate:\n  name: Lamp\n  children:\n"
                                    "    - name: Glow\n    - name: Flame\n");
         },
         changed,
         [](SceneCacheFiles&) {
             EXPECT_NE(GameObject::FindInScenes("Canvas/Panel/Desk Lamp/Flame"), nullptr);
         }},
        {"a picture it missed is there now",
         [](SceneCacheFiles& test) {
             test.engine->WriteFile("resources/Pictures/Later.svg",
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" "
                                    "height=\"8\"/>\n");
         },
         changed,
         [](SceneCacheFiles&) {
             GameObject* button = GameObject::FindInScenes("Canvas/Panel/Button", true);
             EXPECT_EQ(button->GetComponent<Image>()->picture->resourcePath(), "Pictures/Later");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three starts per case: this one leaves a good file to spoil, the second must refuse it
        // and build again, and the third must read the rebuilt file without complaint.
        Start();
        // Taken anew in each case, since an earlier one may have changed a source for good.
        std::string before = Encoded("Fields");
        ASSERT_TRUE(Cached("Fields"));
        c.spoil(*this);
        Start();
        std::string after = Encoded("Fields");
        // The semicolon closes the reason, so for a cut file the log must hold "info: The scene
        // cache of content/scenes/Fields.yaml is truncated;" and not a longer reason that begins
        // alike.
        EXPECT_TRUE(engine->Logged("info: The scene cache of " + c.line + ";"))
            << testing::PrintToString(engine->lines);
        EXPECT_TRUE(Cached("Fields")) << "written anew";
        Start();
        EXPECT_EQ(Encoded("Fields"), after) << "the new file reads back as built";
        // A line here would mean that the file written in the second start was refused in turn.
        EXPECT_FALSE(engine->Logged("The scene cache of"));
        ASSERT_TRUE((*engine)->scenes.LoadNow("Fields"));
        // An empty step stands for a source that did not change, and then the rebuilt scene must
        // equal the one from before the spoiling.
        if (c.check)
            c.check(*this);
        else
            EXPECT_EQ(after, before);
    }
}

TEST_F(SceneCacheFiles, APictureTurnedIntoAFolderIsReportedAndTheSceneLoads) {
    // The picture has to exist when the scene is built, so that the kept file depends on a real
    // file that then turns into something unreadable as one.
    engine->WriteFile("resources/Pictures/Later.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>\n");
    Start();
    Encoded("Fields");
    ASSERT_TRUE(Cached("Fields"));
    std::string picture = (*engine)->content.ResourceFile("Pictures/Later.svg");
    fs::remove(picture);
    // A folder of the same name passes a plain test for existence. The load must neither fail nor
    // take it for the picture, but report the resource as missing.
    fs::create_directory(picture);
    Start();
    EXPECT_NE(Encoded("Fields"), "");
    EXPECT_TRUE(engine->Logged("no resource 'Pictures/Later'"))
        << testing::PrintToString(engine->lines);
}

TEST_F(SceneCacheFiles, NoCacheFolderKeepsNothingOnDisk) {
    engine.reset();
    // The engine gets a content folder and nothing else. The folder checked below is the one the
    // fixture gave its first engine, which loaded no scene, so it must not exist at this point.
    engine = std::make_unique<TestEngine>((root / "content").string());
    RegisterProbeTypes((*engine)->types);
    ASSERT_TRUE((*engine)->scenes.LoadNow("Fields"));
    EXPECT_FALSE(fs::exists(cacheDir()));
}

TEST_F(SceneCacheFiles, ACookedFileIsReadFirstWhereverTheContentFolderIs) {
    std::string built = Encoded("Fields");
    Cook({"scenes/Fields.yaml", "resources/Templates/Lamp.yaml"});
    // With the kept file gone, a right result can come from the cooked files or the YAML, and the
    // log lines below tell which.
    fs::remove_all(cacheDir());
    // The cooked files were made while the sources lay under "content". Reading them now proves
    // that they are not tied to the absolute path; the log still names files as content/...,
    // whatever the folder is called.
    fs::rename(root / "content", root / "installed");
    Start("installed");
    EXPECT_EQ(Encoded("Fields"), built);
    EXPECT_TRUE(engine->Logged("debug: content/scenes/Fields.yaml is read from the cooked folder"));
    EXPECT_TRUE(engine->Logged(
        "debug: content/resources/Templates/Lamp.yaml is read from the cooked folder"))
        << "the template a field holds is read cooked too";
    EXPECT_TRUE(engine->Logged("content/scenes/Fields.yaml:41: no resource 'Recipes/Unknown'"));
    EXPECT_FALSE(fs::exists(cacheDir())) << "nothing built, so nothing kept";
    ASSERT_TRUE((*engine)->scenes.LoadNow("Fields"));
    EXPECT_EQ(ProbeAt("Canvas/Panel/Desk Lamp").number, 9);
    Template* lamp = Resources::Load<Template>("Templates/Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->name(), "Lamp");
    // A reference inside the template must lead to the template's own child, not to a copy placed
    // in the loaded scene.
    EXPECT_EQ(lamp->root().GetComponent<Probe>()->other.Get(), lamp->root().children()[0].get());
}

TEST_F(SceneCacheFiles, ACookedFileThatDoesNotMatchIsIgnoredAndTheYamlRead) {
    struct Case {
        const char* what;
        Step spoil;
        std::string line;
        // What Canvas shows after the load; it differs in the one case that edits the scene file.
        int number = -7;
    };
    auto bytes = [](std::function<void(std::string&)> change) {
        return Spoiled(&SceneCacheFiles::CookedFileOf, std::move(change));
    };
    // A cooked file that is merely old is told at debug level, one that is broken or misplaced as
    // a warning.
    const std::string stale = "debug: The cooked file of content/scenes/Fields.yaml is out of date";
    const std::string broken = "warning: The cooked file of content/scenes/Fields.yaml ";
    const Case cases[] = {
        {"the scene file changed", [](SceneCacheFiles& test) { test.EditFields(); }, stale, -8},
        {"the types' fields differ", [](SceneCacheFiles& test) { test.moreTypes = true; }, stale},
        {"another format", bytes([](std::string& b) { b[4] = static_cast<char>(b[4] + 1); }),
         broken + "is of another format; it is not used"},
        {"cut short", bytes([](std::string& b) { b.resize(b.size() / 2); }),
         broken + "is truncated; it is not used"},
        {"a damaged byte", bytes([](std::string& b) { b[b.size() - 20] ^= 0x40; }),
         broken + "is damaged; it is not used"},
        {"some other file", bytes([](std::string& b) { b = "#!/bin/sh\necho this is no scene\n"; }),
         broken + "is not a scene cache; it is not used"},
        {"another scene's",
         [](SceneCacheFiles& test) {
             fs::copy_file(test.CookedFileOf("Other"), test.CookedFileOf("Fields"),
                           fs::copy_options::overwrite_existing);
         },
         broken + "belongs to another file; it is not used"},
    };
    // Kept so that each case can start from the unedited scene; after the first case the file on
    // disk says -8.
    const std::string source = ReadBytes((*engine)->content.SceneFile("Fields"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters. The extra type is off before Start, so Cook signs the file with the
        // usual types. The cache is then emptied, so it cannot hide a refused cooked file, and the
        // spoiling comes before the second Start, which is where a changed moreTypes takes effect.
        moreTypes = false;
        WriteBytes((*engine)->content.SceneFile("Fields"), source);
        Start();
        Cook({"scenes/Fields.yaml", "scenes/Other.yaml"});
        fs::remove_all(cacheDir());
        c.spoil(*this);
        Start();
        EXPECT_NE(Encoded("Fields"), "");
        EXPECT_TRUE(engine->Logged(c.line)) << testing::PrintToString(engine->lines);
        // Being refused is not enough: the scene must also have come from its source, and the
        // number below shows that it holds the source's present value.
        EXPECT_TRUE(engine->Logged("debug: content/scenes/Fields.yaml is read from its YAML"));
        EXPECT_TRUE(fs::is_regular_file(CacheFileOf("Fields"))) << "the cache filled as ever";
        ASSERT_TRUE((*engine)->scenes.LoadNow("Fields"));
        EXPECT_EQ(ProbeAt("Canvas").number, c.number);
    }
}

// However the template a scene places came to its building, the scene's kept form is tied to the
// templates that one places in turn.
TEST_F(SceneCacheFiles, ASceneIsBuiltAgainWhenATemplateItsTemplatePlacesChanges) {
    // The placed object gets no name of its own, so it goes by the template's, which is where the
    // path Stand/Shade/Tassel starts. Hall and Room share this text, so loading Hall brings the
    // Stand into memory before Room is built.
    const std::string stand = "version: 1\nobjects:\n  - {template: Templates/Stand}\n";
    struct Case {
        const char* what;
        std::function<void(SceneCacheFiles&)> before;
    };
    const Case cases[] = {
        {"the template read from its cooked file",
         [](SceneCacheFiles& test) { test.Cook({"resources/Templates/Stand.yaml"}); }},
        {"the template loaded for a scene before",
         [](SceneCacheFiles& test) { ASSERT_TRUE((*test.engine)->scenes.LoadNow("Hall")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders go, because the Stand cooked for the first case would otherwise serve the
        // second, which is about a template already in memory.
        fs::remove_all(cacheDir());
        fs::remove_all(root / "cooked");
        // Written again in each round, since the round before left a Shade with a Tassel in it.
        engine->WriteFile("resources/Templates/Shade.yaml",
                          "version: 1\ntemplate:\n  name: Shade\n");
        engine->WriteFile("resources/Templates/Stand.yaml",
                          "version: 1\ntemplate:\n  name: Stand\n  children:\n"
                          "    - {template: Templates/Shade}\n");
        engine->WriteFile("scenes/Hall.yaml", stand);
        engine->WriteFile("scenes/Room.yaml", stand);
        Start();
        // Has to run between Start and the first load of Room: it decides how the Stand reaches
        // Room's building, from a cooked file or from memory.
        c.before(*this);
        ASSERT_TRUE((*engine)->scenes.LoadNow("Room"));
        // Neither Room nor Stand is touched. Room can be found out of date only if its kept file
        // also remembers Shade, two steps away.
        engine->WriteFile("resources/Templates/Shade.yaml",
                          "version: 1\ntemplate:\n  name: Shade\n  children:\n"
                          "    - name: Tassel\n");
        Start();
        ASSERT_TRUE((*engine)->scenes.LoadNow("Room"));
        EXPECT_TRUE(
            engine->Logged("info: The scene cache of content/scenes/Room.yaml is out of date"));
        EXPECT_NE(GameObject::FindInScenes("Stand/Shade/Tassel"), nullptr);
    }
}

// A cooked file is read by every build of the game, whatever compiler made it: the types' fields
// are signed in the codecs' own words, never in a compiler's names of types.
TEST(FieldSignature, NamesTheBinaryFormInWordsOfItsOwn) {
    TestEngine engine;
    RegisterProbeTypes(engine->types);
    // The signatures nest: a list is its element's in brackets and a struct its fields as
    // name:signature; in braces, so the list of steps reads
    // "[{label:text;seconds:real;where:object;}]". An enum spells out its names with their values,
    // so renumbering a mood changes the signature. An event that passes a value has a count behind
    // it, as onCount does.
    const std::pair<const char*, const char*> expected[] = {
        {"number", "int"},
        {"speed", "real"},
        {"flag", "bool"},
        {"text", "text"},
        {"point", "Vec2"},
        {"place", "Vec3"},
        {"tint", "Color"},
        {"mood", "enum int Calm=0 Happy=1 Grumpy=2"},
        {"other", "object"},
        {"peer", "component"},
        {"prefab", "asset"},
        {"recipe", "asset"},
        {"numbers", "[int]"},
        {"objects", "[object]"},
        {"steps", "[{label:text;seconds:real;where:object;}]"},
        {"onPoke", "event"},
        {"onCount", "event 1"},
    };
    const TypeDescriptor* probe = engine->types.Find("Probe");
    ASSERT_NE(probe, nullptr);
    for (auto& [field, signature] : expected) {
        const FieldBinding* binding = probe->FindField(field);
        ASSERT_NE(binding, nullptr) << field;
        EXPECT_EQ(binding->signature, signature) << field;
    }
}

} // namespace
