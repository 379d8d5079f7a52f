/*
 * Checks how scenes replace one another and how objects are found and parented within them. The
 * fixture registers a component that writes its callbacks into a shared journal, so tests can
 * compare the exact order of events around a load. Loads are made at once, at the end of a frame
 * or in the background, and the tests step the engine frame by frame to see when each takes
 * effect. Further tests cover a changed file, a failed load and an engine destroyed while a load
 * is under way.
 */
#include "support/FileWatch.h"
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        // The journal pointer is shared by all recorders, and the type must be registered before a
        // scene that names it is loaded.
        Recorder::journal = &journal;
        engine->types.Register<Recorder>("Recorder");
        engine.WriteFile("scenes/First.yaml",
                         "version: 1\nobjects:\n  - name: Stayer\n    components: [{type: "
                         "Recorder}]\n  - name: Leaver\n    components: [{type: Recorder}]\n");
        engine.WriteFile(
            "scenes/Second.yaml",
            "version: 1\nobjects:\n  - name: Newcomer\n    components: [{type: Recorder}]\n");
    }
    // This runs before the members are destroyed, so the pointer is already cleared when the
    // engine takes down its remaining recorders.
    ~Scenes() override { Recorder::journal = nullptr; }
    // Declared before the engine and therefore destroyed after it.
    std::vector<std::string> journal;
    TestEngine engine;
};

TEST_F(Scenes, SurvivorsStayAndEverythingElseIsDisabledAndDestroyed) {
    ASSERT_TRUE(engine->scenes.LoadNow("First"));
    engine.Step();
    GameObject* stayer = GameObject::FindInScenes("Stayer");
    GameObject* child = GameObject::Create("Child", stayer);
    // The mark is put on a child on purpose: the root above it must survive as well, with both
    // still in their places.
    SceneManager::DontDestroyOnLoad(child);
    Ref<GameObject> leaver(GameObject::FindInScenes("Leaver"));
    // Drops what the first load and frame recorded, so the comparison below begins with the frame
    // that asked for the new scene.
    journal.clear();
    SceneManager::LoadScene("Second");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First")
        << "the load takes place at the end of the frame";
    engine.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_FALSE(leaver);
    ASSERT_NE(GameObject::FindInScenes("Stayer"), nullptr) << "its child marked the whole root";
    EXPECT_NE(GameObject::FindInScenes("Stayer/Child"), nullptr);
    EXPECT_NE(GameObject::FindInScenes("Newcomer"), nullptr);
    // The old scene gets its full frame first, then the leaver is disabled and destroyed, and
    // after that the newcomer awakes. The stayer records nothing during the switch, and the
    // newcomer gets no update in this frame.
    std::vector<std::string> expected = {
        "Stayer.FixedUpdate", "Leaver.FixedUpdate", "Stayer.Update",    "Leaver.Update",
        "Stayer.LateUpdate",  "Leaver.LateUpdate",  "Leaver.OnDisable", "Leaver.OnDestroy",
        "Newcomer.Awake",     "Newcomer.OnEnable"};
    EXPECT_EQ(journal, expected);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0);
    // Thirty steps make half a second, so one step is 1/60 s. The clock counts from the load,
    // which had just set it to 0.
    engine.Step(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.5, 1e-4);
}

TEST_F(Scenes, BackgroundLoadEndsAFrameLaterAndRoutinesCanWaitForIt) {
    ASSERT_TRUE(engine->scenes.LoadNow("First"));
    struct Waiter : Behaviour {
        std::shared_ptr<AsyncOperation> load;
        bool* resumed;
        Routine Start() override {
            load = SceneManager::LoadSceneAsync("Second");
            co_await Until(load);
            *resumed = true;
        }
    };
    bool resumed = false;
    GameObject* holder = GameObject::Create("Holder");
    // The holder must outlive the scene change, or the routine waiting on it would go with the old
    // scene.
    SceneManager::DontDestroyOnLoad(holder);
    auto* waiter = holder->AddComponent<Waiter>();
    // The pointer has no initial value, so it must be set before the routine can write through it.
    // The flag lives in the test and not in the component.
    waiter->resumed = &resumed;
    engine.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    ASSERT_TRUE(waiter->load);
    EXPECT_FALSE(waiter->load->isDone());
    // The first step began the load and left the old scene active; this second one completes it.
    // The routine is required to have resumed after the third.
    engine.Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_TRUE(waiter->load->isDone());
    EXPECT_TRUE(waiter->load->succeeded());
    engine.Step();
    EXPECT_TRUE(resumed);
}

TEST_F(Scenes, AVisitedSceneStillLoadsItsLatestText) {
    ASSERT_TRUE(engine->scenes.LoadNow("Second"));
    // The file is rewritten under the same name after a first load, so a parsed copy kept from
    // that load would give the old objects.
    engine.WriteFile("scenes/Second.yaml", "version: 1\nobjects:\n  - name: Changed\n");
    ASSERT_TRUE(engine->scenes.LoadNow("Second"));
    EXPECT_NE(GameObject::FindInScenes("Changed"), nullptr) << "a changed file is parsed again";
}

TEST(SceneBackgroundLoad, AnEngineGoingAwayWhileParsingWaitsForIt) {
    // Quitting at once after a background load began must not pull the content from under its
    // worker: the engine goes away while the worker parses a scene file it has read, and must
    // let it finish (a sanitizer build sees any use of the engine once gone).
    std::optional<TestEngine> engine(std::in_place);
    // The many objects make parsing long compared with reading, so the worker is likely still busy
    // when the engine goes.
    std::string big = "version: 1\nobjects:\n";
    for (int i = 0; i < 20000; ++i)
        big += "  - {name: Object" + std::to_string(i) + ", active: false}\n";
    engine->WriteFile("scenes/Big.yaml", big);
    // The watch starts after the test has written the file, so the close it waits for comes from
    // the worker's reading and not from that write.
    FileWatch watch((*engine)->content.Directory() + "/scenes");
    SceneManager::LoadSceneAsync("Big");
    ASSERT_TRUE(watch.WaitFor("close Big.yaml"));
    // Destroys the engine while the load may still be running. The watch is a separate object and
    // can still report the folder's removal afterwards.
    engine.reset();
    std::vector<std::string> events = watch.Events();
    EXPECT_NE(std::ranges::find(events, "delete Big.yaml"), events.end())
        << "the test engine removes its folder";
}

TEST_F(Scenes, AFailedLoadKeepsTheSceneAndReportsIt) {
    ASSERT_TRUE(engine->scenes.LoadNow("First"));
    // No scene file has this name. The operation must still end, as done but not succeeded, so
    // that code waiting for it is not held for ever.
    auto load = SceneManager::LoadSceneAsync("Secnod");
    engine.Step(3);
    EXPECT_TRUE(load->isDone());
    EXPECT_FALSE(load->succeeded());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(engine.Logged("Scene 'Secnod' could not be loaded"));
    EXPECT_TRUE(engine.Logged("content/scenes/Secnod.yaml: no such file"));
}

TEST_F(Scenes, LookupsWithInactiveObjects) {
    // The inactive panel comes before the label, so a search in tree order meets "hidden" first
    // when inactive objects count and "shown" when they do not. The button is active itself but
    // hidden by its parent.
    engine.LoadScene("Tree", R"(version: 1
objects:
  - name: Canvas
    children:
      - name: Panel
        active: false
        components: [{type: Recorder, label: hidden}]
        children:
          - name: Button
            components: [{type: Recorder, label: deep}]
      - name: Label
        components: [{type: Recorder, label: shown}]
)");
    GameObject* canvas = GameObject::FindInScenes("Canvas");
    struct Case {
        const char* path;
        bool includeInactive;
        bool found;
    } cases[] = {
        {"Canvas/Panel/Button", false, false},
        {"Canvas/Panel/Button", true, true},
        {"/Canvas/Label", false, true},
        {"Label", false, true},
        {"Button", false, false},
        {"Button", true, true},
        {"Panel/Button", true, false},
        {"Canvas/Nothing", true, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(GameObject::FindInScenes(c.path, c.includeInactive) != nullptr, c.found)
            << c.path << " " << c.includeInactive;
    EXPECT_NE(canvas->Find("Panel/Button"), nullptr) << "below an object, inactive ones count";
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>()->label, "shown");
    EXPECT_EQ(canvas->GetComponentInChildren<Recorder>(true)->label, "hidden");
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>().size(), 1u);
    EXPECT_EQ(canvas->GetComponentsInChildren<Recorder>(true).size(), 3u);
    // The search upwards begins with the object itself, so the button's own recorder is found
    // before the panel's.
    EXPECT_EQ(canvas->Find("Panel/Button")->GetComponentInParent<Recorder>()->label, "deep");
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>()->label, "shown");
}

TEST_F(Scenes, ParentingKeepsTheWorldPlaceOrTheLocalOne) {
    GameObject* a = GameObject::Create("A");
    a->localPosition = {10, 0};
    a->localRotation = 90;
    a->localScale = {2, 2, 1};
    GameObject* b = GameObject::Create("B");
    b->localPosition = {10, 4};
    // Keeping the world place means undoing the parent's transform. The offset from A is (0, 4);
    // turned back by 90 degrees it is (4, 0), and halved it is (2, 0). The world scale stays 1
    // although A doubles its children.
    b->SetParent(a, true);
    EXPECT_NEAR(b->position().x, 10, 1e-4);
    EXPECT_NEAR(b->position().y, 4, 1e-4);
    EXPECT_NEAR(b->localPosition.x, 2, 1e-4) << "4 up is 2 along the turned, doubled x axis";
    EXPECT_NEAR(b->lossyScale().x, 1, 1e-4);
    GameObject* c = GameObject::Create("C");
    c->localPosition = {1, 0};
    // Here the local place is kept, so the object moves in the world: (1, 0) doubled is (2, 0),
    // turned by 90 degrees (0, 2), and with A's position added (10, 2).
    c->SetParent(a, false);
    EXPECT_NEAR(c->position().x, 10, 1e-4);
    EXPECT_NEAR(c->position().y, 2, 1e-4);
    EXPECT_EQ(c->GetSiblingIndex(), 1);
    c->SetSiblingIndex(0);
    EXPECT_EQ(a->GetChild(0), c);
    c->SetAsLastSibling();
    EXPECT_EQ(a->GetChild(1), c);
    // C is a child of A by now, so this would close a loop in the tree. The move must be refused
    // with a logged message.
    a->SetParent(c);
    EXPECT_TRUE(engine.Logged("Cannot move A under its own descendant"));
}

} // namespace
