/*
 * Steps a test engine frame by frame with recording behaviours on its game objects, and compares
 * the calls they received with the expected list. The fixture lends its journal to the recorders
 * through one shared pointer, and Of picks the entries of one object back out. Creation and enable
 * calls come straight from AddComponent or SetActive, Start comes from a frame's own pass, and
 * Destroy takes effect as a frame ends, so a test has to step the engine before it reads those
 * later calls.
 */
#include "support/Recorder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <map>

using platform::GameObject;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    Lifecycle() { Recorder::journal = &journal; }
    // Runs before the members are destroyed, so the recorders' shared pointer is already null
    // while the engine is torn down.
    ~Lifecycle() override { Recorder::journal = nullptr; }

    // The journal entries of one object, in order.
    std::vector<std::string> Of(const std::string& label) const {
        // The dot belongs to the match, so label A does not pick up entries of A1. Label and dot
        // are cut off: "A.Awake" loses two characters and gives "Awake".
        std::vector<std::string> found;
        for (auto& entry : journal)
            if (entry.starts_with(label + ".")) found.push_back(entry.substr(label.size() + 1));
        return found;
    }

    std::vector<std::string> journal;
    TestEngine engine;
};

using Calls = std::vector<std::string>;

TEST_F(Lifecycle, ActiveObjectGetsCreationEnableStartThenFrames) {
    GameObject::Create("A")->AddComponent<Recorder>();
    EXPECT_EQ(Of("A"), (Calls{"Awake", "OnEnable"}));
    engine.Step();
    // 1/60 s holds no whole fixed step yet.
    EXPECT_EQ(Of("A"), (Calls{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
    engine.Step();
    // Five entries come from the first frame and three from this one. Two frames of 1/60 s hold
    // one whole fixed step, which adds FixedUpdate.
    EXPECT_EQ(Of("A").size(), 8u) << "the second frame adds a fixed step, Update and LateUpdate";
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivation) {
    GameObject* object = GameObject::Create("A");
    // Switched off before the component is added, since adding to an active object calls Awake and
    // OnEnable at once.
    object->SetActive(false);
    object->AddComponent<Recorder>();
    engine.Step(3);
    EXPECT_TRUE(Of("A").empty());
    object->SetActive(true);
    EXPECT_EQ(Of("A"), (Calls{"Awake", "OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourIsCreatedButNotEnabledOrStarted) {
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Step();
    EXPECT_EQ(Of("A"), (Calls{"Awake"}));
    // Enabling calls OnEnable at once and leaves Start to the next frame. That frame has a fixed
    // step due, but fixed steps run before the Start pass, so no FixedUpdate is listed.
    recorder->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(Of("A"), (Calls{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}))
        << "fixed steps skip behaviours that have not started yet";
}

TEST_F(Lifecycle, DisablingTheBehaviourAndDeactivatingTheObjectBothStopFrames) {
    struct Case {
        const char* name;
        std::function<void(GameObject&, Recorder&, bool)> set;
    };
    Case cases[] = {
        {"behaviour", [](GameObject&, Recorder& r, bool on) { r.SetEnabled(on); }},
        {"object", [](GameObject& o, Recorder&, bool on) { o.SetActive(on); }},
        {"parent", [](GameObject& o, Recorder&, bool on) { o.parent()->SetActive(on); }},
    };
    for (auto& c : cases) {
        journal.clear();
        GameObject* parent = GameObject::Create("P");
        GameObject* object = GameObject::Create("A", parent);
        auto* recorder = object->AddComponent<Recorder>();
        engine.Step();
        c.set(*object, *recorder, false);
        // Drops the first frame's entries and the disable call, leaving only what the two frames
        // while off would add.
        journal.clear();
        engine.Step(2);
        EXPECT_TRUE(Of("A").empty()) << c.name;
        c.set(*object, *recorder, true);
        EXPECT_EQ(Of("A"), (Calls{"OnEnable"})) << c.name << ": no second creation call";
        // The child goes with its parent, but only once a frame has run. The next round makes
        // another A, and a leftover one would write under the same label.
        platform::Object::Destroy(parent);
        engine.Step();
    }
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto* spawner = GameObject::Create("S")->AddComponent<Recorder>();
    spawner->onUpdate = [](Recorder& self) {
        GameObject::Create("B")->AddComponent<Recorder>();
        // Without this the second frame would make another B, whose entries would mix with the
        // first one's.
        self.onUpdate = nullptr;
    };
    engine.Step();
    EXPECT_EQ(Of("B"), (Calls{"Awake", "OnEnable"})) << "no Update in the frame it was created";
    engine.Step();
    EXPECT_EQ(Of("B"), (Calls{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

// Follows the queue of behaviours waiting for Start. S enables A, B, C and D during the first
// frame, B is destroyed before the second, and A's Start makes E while D still waits, which gives
// A, C, D, E.
TEST_F(Lifecycle, WaitingBehavioursStartOnceInTheOrderTheyWereEnabled) {
    auto* spawner = GameObject::Create("S")->AddComponent<Recorder>();
    spawner->onUpdate = [](Recorder& self) {
        std::map<std::string, Recorder*> made;
        for (const char* name : {"A", "B", "C", "D"})
            made[name] = GameObject::Create(name)->AddComponent<Recorder>();
        // Made in a Start call: starts in the same pass, after those already waiting.
        made["A"]->onStart = [](Recorder&) { GameObject::Create("E")->AddComponent<Recorder>(); };
        // Gone at the end of this frame, before its first.
        platform::Object::Destroy(made["B"]->gameObject());
        // Switched off and on again while waiting: keeps its place and starts once.
        made["C"]->SetEnabled(false);
        made["C"]->SetEnabled(true);
        self.onUpdate = nullptr;
    };
    engine.Step(2);
    Calls starts;
    for (const std::string& entry : journal)
        if (entry.ends_with(".Start") && !entry.starts_with("S.")) starts.push_back(entry);
    EXPECT_EQ(starts, (Calls{"A.Start", "C.Start", "D.Start", "E.Start"}));
    EXPECT_EQ(Of("B"), (Calls{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
}

TEST_F(Lifecycle, ObjectActivatedDuringUpdateRunsFromNextFrame) {
    GameObject* sleeper = GameObject::Create("B");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>();
    auto* waker = GameObject::Create("W")->AddComponent<Recorder>();
    waker->onUpdate = [sleeper](Recorder& self) {
        sleeper->SetActive(true);
        self.onUpdate = nullptr;
    };
    engine.Step();
    EXPECT_EQ(Of("B"), (Calls{"Awake", "OnEnable"}));
    engine.Step();
    EXPECT_EQ(Of("B").back(), "LateUpdate");
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    GameObject::Create("Child", object)->AddComponent<Recorder>();
    platform::Ref<GameObject> ref(object);
    engine.Step();
    platform::Object::Destroy(object);
    // Asking twice must not run the destroy calls twice, which the exact list below checks.
    platform::Object::Destroy(object);
    EXPECT_TRUE(ref) << "still answers until the end of the frame";
    EXPECT_EQ(object->name(), "A");
    journal.clear();
    engine.Step();
    // From here only the reference may be asked, as the raw pointer no longer leads to a live
    // object.
    EXPECT_FALSE(ref);
    EXPECT_EQ(Of("A"), (Calls{"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}))
        << "destroyed once, after its last frame";
    EXPECT_EQ(Of("Child").back(), "OnDestroy");
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
    GameObject* object = GameObject::Create("A");
    auto* recorder = object->AddComponent<Recorder>();
    platform::Object::Destroy(recorder);
    engine.Step();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Of("A").back(), "OnDestroy");
    EXPECT_TRUE(platform::Ref<GameObject>(object));
}

TEST_F(Lifecycle, NeverActivatedBehaviourGetsNoDestroyCall) {
    GameObject* object = GameObject::Create("A");
    object->SetActive(false);
    object->AddComponent<Recorder>();
    platform::Object::Destroy(object);
    engine.Step();
    // Awake never ran, so there is no OnDestroy to match it.
    EXPECT_TRUE(Of("A").empty());
}

TEST_F(Lifecycle, LoadedSceneCreatesEverythingBeforeAnyStart) {
    // The scene text names the component type, so it has to be registered before loading.
    engine->types.Register<Recorder>("Recorder");
    engine.LoadScene("Order", R"(version: 1
objects:
  - name: A
    components: [{type: Recorder}]
    children:
      - name: A1
        components: [{type: Recorder}]
  - name: B
    components: [{type: Recorder}]
)");
    engine.Step();
    Calls expected = {"A.Awake",    "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake",
                      "B.OnEnable", "A.Start",    "A1.Start", "B.Start"};
    // Three objects with three calls each make nine entries; the frame's later calls are not
    // compared. Parents come before their children, and children before the next root.
    EXPECT_EQ(Calls(journal.begin(), journal.begin() + 9), expected);
}

TEST_F(Lifecycle, FailingCallbackIsLoggedWithTypeAndPathAndTheGameGoesOn) {
    GameObject* parent = GameObject::Create("Canvas");
    auto* failing = GameObject::Create("Item", parent)->AddComponent<Recorder>();
    failing->onUpdate = [](Recorder&) {
        // Using an empty reference throws, which is the failure the log line reports as "empty
        // reference".
        platform::Ref<GameObject> empty;
        empty->SetActive(false);
    };
    GameObject::Create("B")->AddComponent<Recorder>();
    engine->types.Register<Recorder>("Recorder");
    engine.Step(2);
    EXPECT_TRUE(engine.Logged("error: Update failed in Recorder on Canvas/Item: empty reference"));
    EXPECT_EQ(Of("B").back(), "LateUpdate") << "other behaviours still run";
    EXPECT_EQ(Of("Item").back(), "LateUpdate") << "the failing one is called again next frame";
}

} // namespace
