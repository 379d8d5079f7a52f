// Two live engines: what a component joins, what a scene is built with and what a frame sees
// belong to the engine of its scene, not to whichever engine is current.
#include "platform/ui/UiScene.h"
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/IPointerClickHandler.h"
#include "platform/input/InputSystem.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Keeps a routine waiting, and counts its frames and delayed calls.
class Waiter : public Behaviour {
public:
    int updates = 0;
    int rings = 0;
    void Ring() { ++rings; }

protected:
    // The running routine is what makes RunningCount() nonzero for the engine joined. The call
    // with delay 0 is made once by that engine's frames and does not repeat, so two steps leave
    // rings at 1.
    void OnEnable() override {
        StartRoutine(Forever());
        Invoke<&Waiter::Ring>(0);
    }
    void Update() override { ++updates; }

private:
    // The wait is far longer than the few frames stepped here, so the routine does not end by
    // itself while the systems are being asked.
    Routine Forever() { co_await Seconds(1000); }
};

// Compares by address, so a component of the same type on another object does not count. An object
// without a T gives false rather than a match on null.
template <class T>
bool Holds(const std::vector<T*>& list, const GameObject& object) {
    const T* component = object.GetComponent<T>();
    return component && std::find(list.begin(), list.end(), component) != list.end();
}

struct System {
    const char* name;
    std::function<bool(Engine&, const GameObject&)> holds;
};

// The first two rows ask only for a count and ignore the object, so they tell the engines apart
// only while nothing else there runs behaviours or routines. The other rows look for the object's
// own component in the engine's list.
const std::vector<System> systems = {
    {"behaviours", [](Engine& e, const GameObject&) { return e.behaviours.LiveCount() > 0; }},
    {"routines", [](Engine& e, const GameObject&) { return e.scheduler.RunningCount() > 0; }},
    {"cameras", [](Engine& e, const GameObject& o) { return Holds(e.cameras().items(), o); }},
    {"raycasters", [](Engine& e, const GameObject& o) { return Holds(e.raycasters().items(), o); }},
    {"event systems",
     [](Engine& e, const GameObject& o) { return Holds(e.eventSystems().items(), o); }},
    {"particles",
     [](Engine& e, const GameObject& o) { return Holds(e.particles().emitters(), o); }},
    {"audio", [](Engine& e, const GameObject& o) { return Holds(e.audio().PlayingSources(), o); }},
};

TEST(TwoEngines, AComponentJoinsTheSystemsOfItsScenesEngineWhileAnotherIsCurrent) {
    auto first = std::make_unique<TestEngine>();
    auto second = std::make_unique<TestEngine>();
    // The second engine has to be the current one here: a component that joined through
    // Engine::Current() instead of its scene would then turn up in the wrong engine and fail the
    // checks below.
    ASSERT_EQ(&Engine::Current(), &**second);
    AudioClip clip;
    clip.length = 1;
    // Made whole while switched off, then switched on in a scene of the first engine.
    auto made = std::make_unique<GameObject>("Thing");
    // Switched off before the components are added, because an object in no scene has no engine to
    // join. Joining happens at SetActive(true), after AddRoot has put the object into a scene of
    // the first engine.
    made->SetActive(false);
    made->AddComponent<Camera>();
    made->AddComponent<GraphicRaycaster>();
    made->AddComponent<EventSystem>();
    made->AddComponent<BoxCollider2D>();
    made->AddComponent<ParticleSystem>();
    made->AddComponent<AudioSource>()->clip = &clip;
    auto* waiter = made->AddComponent<Waiter>();
    GameObject* thing = (*first)->scenes.ActiveScene().AddRoot(std::move(made));
    thing->SetActive(true);
    for (const System& system : systems) {
        SCOPED_TRACE(system.name);
        EXPECT_TRUE(system.holds(**first, *thing)) << "joins the engine of its scene";
        EXPECT_FALSE(system.holds(**second, *thing)) << "not the current engine";
    }

    // Two frames of the first engine give two updates. The same two frames of the second engine
    // must leave the count at 2, or the behaviour would be registered in both.
    first->Step(2);
    EXPECT_EQ(waiter->updates, 2) << "the first engine's frames run it";
    EXPECT_EQ(waiter->rings, 1) << "its delayed call waits in the first engine";
    second->Step(2);
    EXPECT_EQ(waiter->updates, 2) << "the second engine's frames do not";

    // Leaving must find the same engine as joining did, although the second engine is still
    // current at this point.
    thing->SetActive(false);
    for (const System& system : systems) {
        SCOPED_TRACE(system.name);
        EXPECT_FALSE(system.holds(**first, *thing)) << "switched off, it leaves its engine";
    }
    thing->SetActive(true);

    // With the second engine gone, the first one's queries find what joined it.
    second.reset();
    // The queries below take no engine, so they answer for the current one. They can be asked
    // about the first engine only once the second has ended and the first is current again.
    ASSERT_EQ(&Engine::Current(), &**first);
    EXPECT_EQ(Camera::main(), thing->GetComponent<Camera>());
    EXPECT_EQ(EventSystem::current(), thing->GetComponent<EventSystem>());
    EXPECT_EQ(Physics2D::OverlapPoint({}), thing->GetComponent<BoxCollider2D>());
}

class Clicks : public Behaviour, public IPointerClickHandler {
public:
    int count = 0;
    void OnPointerClick(PointerEventData&) override { ++count; }
};

// The first engine shows a button over the middle half of a square screen through a camera off
// the origin; the second, made after it and so current, has the reference screen, no camera and
// an event system of its own.
class TwoEnginesFrame : public ::testing::Test {
protected:
    // Order matters here. GameObject::Create takes no engine, so the camera, event system and
    // canvas are made while the first engine is the sole one of the fixture, and the second engine
    // is made only after a step has run the first scene.
    TwoEnginesFrame() {
        (*first)->screen().Resize(1000, 1000);
        // Twenty units off the origin, so that a layout or hit test that ignored this camera and
        // worked from the origin would give visibly different numbers.
        GameObject::Create("Camera")->AddComponent<Camera>()->gameObject()->SetPosition(
            {20, 0, -10});
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        UiScene ui(*first);
        GameObject* canvas = ui.Canvas("Canvas");
        button = ui.Widget("Button", canvas, {}, {})->gameObject();
        RectTransform& rect = *button->rect();
        // Anchors at a quarter and three quarters of the 1000 pixel screen put the button's edges
        // at 250 and 750 on both axes, which are the numbers the drawing case expects.
        rect.anchorMin = {0.25f, 0.25f};
        rect.anchorMax = {0.75f, 0.75f};
        button->AddComponent<Button>();
        clicks = button->AddComponent<Clicks>();
        first->Step();
        second = std::make_unique<TestEngine>();
        // Made once the second engine is current, so it belongs there. It lets the tap case show
        // that a selection in one engine does not appear in the other.
        otherEvents = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // The pixels the first engine's frame draws the button over, top-down.
    Rect Drawn() const {
        DrawList list;
        (*first)->rendering().Build(list);
        // Starts inside out, so the first vertex joined replaces both corners. If the button was
        // not drawn the box stays at 1e9 and -1e9, and the comparisons fail instead of passing by
        // chance.
        Rect box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const DrawList::Call& call : list.calls)
            if (call.object == button)
                for (int i = call.firstVertex; i < call.firstVertex + call.vertexCount; ++i)
                    box = box.Union(Rect{list.vertices[i].position, list.vertices[i].position});
        return box;
    }

    const Vec2 middle{500, 500};
    // Built before the constructor body runs, which relies on it. As members are destroyed in
    // reverse order, the second engine ends before this one.
    std::unique_ptr<TestEngine> first = std::make_unique<TestEngine>();
    std::unique_ptr<TestEngine> second;
    EventSystem* events;
    EventSystem* otherEvents;
    GameObject* button;
    Clicks* clicks;
};

TEST_F(TwoEnginesFrame, AFrameOfAnEngineUsesItsOwnCameraScreenAndEventSystem) {
    ASSERT_EQ(&Engine::Current(), &**second);
    struct Case {
        const char* what;
        std::function<void()> check;
    };
    // The cases share one fixture and run in this order, so a later case sees what the earlier
    // ones did: the layout case steps the first engine again, and the tap, which changes the
    // selection, comes last.
    const Case cases[] = {
        {"layout places the canvas before the first's camera",
         [&] {
             first->Step();
             // The canvas is placed before the camera and the button is centred on the canvas, so
             // the button's centre in the world is the camera's own x and y, 20 and 0.
             Rect world = RectLayout::WorldRect(*button);
             EXPECT_NEAR((world.min.x + world.max.x) * 0.5f, 20, 1e-3f);
             EXPECT_NEAR((world.min.y + world.max.y) * 0.5f, 0, 1e-3f);
         }},
        {"drawing fills the first's screen through its camera",
         [&] {
             Rect box = Drawn();
             EXPECT_NEAR(box.min.x, 250, 0.5f);
             EXPECT_NEAR(box.min.y, 250, 0.5f);
             EXPECT_NEAR(box.max.x, 750, 0.5f);
             EXPECT_NEAR(box.max.y, 750, 0.5f);
         }},
        {"hit testing looks through the first's camera and raycasters",
         [&] {
             auto hits = GraphicRaycaster::RaycastAll(**first, middle);
             ASSERT_FALSE(hits.empty());
             EXPECT_EQ(hits.front().gameObject, button);
             // Pixel 100, 100 lies on the screen but outside the button's 250 to 750, so it must
             // hit nothing. This shows that the hit above came from the button's rectangle and not
             // from the canvas as a whole.
             EXPECT_TRUE(GraphicRaycaster::RaycastAll(**first, {100, 100}).empty());
         }},
        {"a tap reaches the button and selects it in the first's event system",
         [&] {
             first->Tap(middle);
             EXPECT_EQ(clicks->count, 1);
             EXPECT_EQ(events->currentSelectedGameObject(), button);
             EXPECT_EQ(otherEvents->currentSelectedGameObject(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST(TwoEngines, AComponentOfAnObjectInNoSceneReachesNoEngine) {
    TestEngine engine;
    GameObject loose("Loose");
    auto* waiter = loose.AddComponent<Waiter>();
    EXPECT_THROW(waiter->engine(), std::logic_error);
    // Destroying an object that joined no system must not try to leave one. Reaching for an engine
    // there would fail as it does in the line above, and the log is checked for such a complaint.
    Object::Destroy(&loose);
    engine->FlushDestroys();
    EXPECT_TRUE(engine.lines.empty()) << engine.lines[0] << ": nothing to leave";
}

// A content and a cache folder that outlive the engines, so a second start reads the cache.
class TwoEnginesLoading : public ::testing::Test {
protected:
    // The random number keeps runs that overlap on one machine out of each other's folders, since
    // the destructor removes the whole tree.
    TwoEnginesLoading()
        : root(fs::temp_directory_path() /
               ("moonbrew-two-engines-" + std::to_string(std::random_device{}()))) {
        Write("resources/Recipes/Dragon.yaml", R"(version: 1
asset: {type: Recipe, count: 3}
)");
        Write("resources/Templates/Lamp.yaml", R"(version: 1
template:
  name: Lamp
  components:
    - {type: Probe, number: 1}
)");
        // Takes in each thing that has to be looked up through an engine while building: a
        // component type, a data asset, a template held by a field, an event's call and a template
        // placed as a child.
        Write("scenes/Lab.yaml", R"(version: 1
objects:
  - name: Bench
    components:
      - type: Probe
        recipe: Recipes/Dragon
        prefab: Templates/Lamp
        onPoke:
          - {target: ., call: Probe.Poke}
    children:
      - {template: Templates/Lamp}
)");
    }
    ~TwoEnginesLoading() override { fs::remove_all(root); }

    void Write(const std::string& relative, const std::string& text) {
        fs::path file = root / "content" / relative;
        fs::create_directories(file.parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the text is on disk before an engine reads it.
        std::ofstream(file) << text;
    }

    fs::path root;
};

TEST_F(TwoEnginesLoading, ASceneIsBuiltWithItsEnginesTypesAndResources) {
    // Both passes use new engines over the same folders. The first finds no cache and builds from
    // the scene file; the second finds the cache file the first pass left behind.
    for (bool fromCache : {false, true}) {
        SCOPED_TRACE(fromCache ? "from the scene cache" : "from the scene file");
        // Only the first engine knows the scene's types.
        TestEngine first((root / "content").string(), (root / "cache").string());
        RegisterProbeTypes(first->types);
        // Made last and therefore current, yet it has no Probe type and other folders. A lookup
        // through the current engine would fail to build the scene or leave a trace in the second
        // engine.
        TestEngine second;
        // Asked before the load, since loading is what writes the cache file: false on the first
        // pass, true on the second.
        EXPECT_EQ(fs::exists(first->content.cache().CacheFile(first->content.SceneFile("Lab"))),
                  fromCache);
        ASSERT_TRUE(first->scenes.LoadNow("Lab")) << (first.lines.empty() ? "" : first.lines[0]);
        GameObject* bench = first->scenes.ActiveScene().FindRoot("Bench");
        ASSERT_NE(bench, nullptr);
        auto* probe = bench->GetComponent<Probe>();
        ASSERT_NE(probe, nullptr);
        // The same address, not just equal contents: the field must hold the very object that the
        // first engine's resources keep for this path.
        EXPECT_EQ(probe->recipe.Get(), first->resources.LoadAsset("Recipes/Dragon"));
        EXPECT_NE(probe->prefab.Get(), nullptr);
        ASSERT_NE(bench->Find("Lamp"), nullptr);
        EXPECT_NE(bench->Find("Lamp")->GetComponent<Probe>(), nullptr) << "the template's copy";
        probe->onPoke.Invoke();
        EXPECT_EQ(probe->calls, std::vector<std::string>{"Poke"});
        EXPECT_EQ(second->resources.CachedCount(), 0u) << "nothing loaded into the other engine";
        EXPECT_TRUE(second.lines.empty()) << second.lines[0];
    }
}

} // namespace
