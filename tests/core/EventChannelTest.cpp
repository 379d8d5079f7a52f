/*
 * Pins down how event channels call their listeners: last registered first, with defined results
 * when a response changes the list during a raise. ListenerScene loads four listeners on one
 * GameEvent asset, and their callbacks record names in a shared list that Raise clears and
 * returns. Cases plant one-shot actions in a map, raise the channel and compare the order of
 * names. The last test covers the DressUpEvent channel, which also passes a category and an item.
 */
#include "support/SceneBuilder.h"
#include "support/TestEngine.h"

#include "core/DressUpEvent.h"
#include "core/DressUpEventListener.h"
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "game/GameTypes.h"

#include "platform/content/Resources.h"
#include "platform/ui/Picture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Listeners A, B and C register in that order when the scene loads (D is inactive); each notes
// its name when called, then runs the one-shot action a case gives it.
struct ListenerScene {
    // The order matters: the types must be known and the asset file written before the scene that
    // refers to both is loaded. The callbacks added at the end capture this, so a ListenerScene
    // has to stay where it was built.
    ListenerScene() {
        RegisterGameTypes(engine->types);
        engine.WriteFile("resources/Events/LevelDone.yaml",
                         "version: 1\nasset: {type: GameEvent}\n");
        std::vector<build::Object> listeners;
        for (std::string name : {"A", "B", "C", "D"})
            listeners.push_back(build::Object(name, {{"active", name != "D"}})
                                    .Add(build::Component("GameEventListener",
                                                          {{"gameEvent", "Events/LevelDone"}})));
        engine.LoadScene("Level", build::SceneFile(listeners));
        channel = Resources::Load<GameEvent>("Events/LevelDone");
        for (std::string name : {"A", "B", "C", "D"})
            Listener(name)->AddListener("Note", [this, name] {
                calls.push_back(name);
                // The action leaves the map before it runs. An action that raises the channel
                // reaches this same callback again, and would recurse without end if its entry
                // were still there. Erasing first also leaves the map free for the action to add
                // entries.
                if (auto found = actions.find(name); found != actions.end()) {
                    std::function<void()> action = std::move(found->second);
                    actions.erase(found);
                    action();
                }
            });
    }

    GameEventListener* Listener(const std::string& name) {
        // The second argument lets the search find inactive objects; D would otherwise not be
        // found and the result would be dereferenced as null.
        return GameObject::FindInScenes(name, true)->GetComponent<GameEventListener>();
    }
    std::vector<std::string> Raise() {
        // Clearing happens here and not in the callback, so a nested channel->Rise() appends its
        // names to those of the outer raise.
        calls.clear();
        channel->Rise();
        return calls;
    }

    TestEngine engine;
    GameEvent* channel = nullptr;
    std::vector<std::string> calls;
    std::map<std::string, std::function<void()>> actions;
};

class GameEventChannel : public ::testing::Test, protected ListenerScene {};

using Names = std::vector<std::string>;

TEST_F(GameEventChannel, CallsTheLastRegisteredFirstAndTwiceWhenRegisteredTwice) {
    EXPECT_EQ(Raise(), (Names{"C", "B", "A"}));
    // The list is now A, B, C, A, and reading it from the end gives A, C, B, A.
    channel->RegisterListener(Listener("A"));
    EXPECT_EQ(Raise(), (Names{"A", "C", "B", "A"}));
    // Taking out the first A leaves B, C, A. Had the last one gone instead, the order would be C,
    // B, A.
    channel->UnregisterListener(Listener("A"));
    EXPECT_EQ(Raise(), (Names{"A", "C", "B"})) << "only the first occurrence goes";
    channel->UnregisterListener(Listener("D"));
    EXPECT_EQ(Raise(), (Names{"A", "C", "B"})) << "one that is not there changes nothing";
}

TEST_F(GameEventChannel, AChannelWithoutListenersDoesNothing) {
    GameEvent empty;
    empty.Rise();
    EXPECT_TRUE(empty.Listeners().empty());
}

// Written as a plain TEST because each case builds its own ListenerScene, so no case inherits the
// list another one changed. An action belongs to the listener named as actor; during is the order
// of the raise in which it runs, and next that of a second raise without it.
TEST(GameEventChannelRaise, ResponsesThatChangeTheListDuringARaise) {
    struct Case {
        const char* what;
        std::string actor;
        std::function<void(ListenerScene&)> action;
        Names during;
        Names next;
    };
    // The names are captured by value because the returned function is stored in the case table
    // and runs after this call has ended.
    auto unregister = [](std::vector<std::string> names) {
        return [names](ListenerScene& test) {
            for (auto& name : names)
                test.channel->UnregisterListener(test.Listener(name));
        };
    };
    // Two rules explain the expected orders: a listener removed before its turn is not called, and
    // one added during a raise waits for the next. When B enables D, D joins at the end, so the
    // current raise stays C, B, A and the next starts with D. When B raises again, the inner raise
    // calls C, B, A before the outer one goes on to A, giving C, B, C, B, A, A.
    const std::vector<Case> cases = {
        {"unregisters itself", "B", unregister({"B"}), {"C", "B", "A"}, {"C", "A"}},
        {"unregisters one below it", "C", unregister({"A"}), {"C", "B"}, {"C", "B"}},
        {"unregisters the next one", "C", unregister({"B"}), {"C", "A"}, {"C", "A"}},
        {"unregisters one already called", "B", unregister({"C"}), {"C", "B", "A"}, {"B", "A"}},
        {"unregisters everyone", "C", unregister({"A", "B", "C"}), {"C"}, {}},
        {"unregisters the others, then itself", "B", unregister({"C", "A", "B"}), {"C", "B"}, {}},
        {"disables its own object",
         "B",
         [](ListenerScene& test) { test.Listener("B")->gameObject()->SetActive(false); },
         {"C", "B", "A"},
         {"C", "A"}},
        {"enables another listener",
         "B",
         [](ListenerScene& test) { test.Listener("D")->gameObject()->SetActive(true); },
         {"C", "B", "A"},
         {"D", "C", "B", "A"}},
        {"raises the channel again",
         "B",
         [](ListenerScene& test) { test.channel->Rise(); },
         {"C", "B", "C", "B", "A", "A"},
         {"C", "B", "A"}},
        {"raises again, and the inner raise unregisters one below",
         "B",
         [](ListenerScene& test) {
             // C has already been called in the outer raise, so this action runs in the inner one.
             // There it removes A before its turn, and neither raise reaches A.
             test.actions["C"] = [&test] { test.channel->UnregisterListener(test.Listener("A")); };
             test.channel->Rise();
         },
         {"C", "B", "C", "B"},
         {"C", "B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListenerScene test;
        // Both captures are references, which holds because the scene and its actions end with
        // this iteration, before the case table does.
        test.actions[c.actor] = [&test, &c] { c.action(test); };
        EXPECT_EQ(test.Raise(), c.during);
        EXPECT_EQ(test.Raise(), c.next);
    }
}

TEST_F(GameEventChannel, ListenersAreRegisteredExactlyWhileEnabled) {
    Listener("A")->SetEnabled(false);
    EXPECT_EQ(Raise(), (Names{"C", "B"}));
    Listener("A")->SetEnabled(true);
    EXPECT_EQ(Raise(), (Names{"A", "C", "B"})) << "enabled again, it joins at the end";
    // The list at this point is B, C, A. The step lets the destruction take effect, which leaves
    // B, A, called as A, B.
    Object::Destroy(Listener("C")->gameObject());
    engine.Step();
    EXPECT_EQ(Raise(), (Names{"A", "B"}));
    engine->scenes.LoadNow("Level");
    // Reloading registers a fresh A, B and C. If A and B of the old scene had stayed, the count
    // would be five.
    EXPECT_EQ(channel->Listeners().size(), 3u) << "the old scene's listeners left the channel";
}

TEST_F(GameEventChannel, AListenerWithoutAChannelIsReportedAndHarmless) {
    GameObject* holder = GameObject::Create("Lonely");
    // The component is enabled as soon as it is added, with no channel set. Its failure is caught
    // and logged, so this line returns normally.
    holder->AddComponent<GameEventListener>();
    EXPECT_TRUE(engine.Logged("OnEnable failed in GameEventListener on Lonely"));
    Object::Destroy(holder);
    engine.Step();
    EXPECT_EQ(Raise(), (Names{"C", "B", "A"}));
}

TEST_F(GameEventChannel, RemovingCodeCallbacksKeepsThoseFromContent) {
    engine.LoadScene("Lamp", R"(version: 1
objects:
  - name: Lamp
  - name: Switch
    components:
      - type: GameEventListener
        gameEvent: Events/LevelDone
        response: [{target: /Lamp, call: GameObject.SetActive, arg: false}]
)");
    auto* listener = GameObject::FindInScenes("Switch")->GetComponent<GameEventListener>();
    int first = 0, second = 0;
    // The returned id is the handle for removing this one callback; the second is added without
    // keeping its id and goes with RemoveAllListeners.
    ListenerId id = listener->AddListener("First", [&] { ++first; });
    listener->AddListener("Second", [&] { ++second; });
    EXPECT_TRUE(engine.Logged("First listens on Switch"));
    listener->RemoveListener(id);
    channel->Rise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    listener->RemoveAllListeners();
    channel->Rise();
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(GameObject::FindInScenes("Lamp", true)->activeSelf())
        << "the content callback stays";
}

// Level registers first and Garden second, so Garden is called first. Its responses remove Level
// from the channel and switch off its own object, which takes Garden out as well. All of Garden's
// callbacks still run, and the raise ends without reaching Level.
TEST(DressUpEventChannel, PassesTheCategoryAndItemToEachListenerLastFirst) {
    TestEngine engine;
    RegisterGameTypes(engine->types);
    engine.WriteFile("resources/Events/ItemPicked.yaml",
                     "version: 1\nasset: {type: DressUpEvent}\n");
    engine.LoadScene("DressUp", R"(version: 1
objects:
  - name: Level
    components: [{type: DressUpEventListener, dressUpEvent: Events/ItemPicked}]
  - name: Garden
    components:
      - type: DressUpEventListener
        dressUpEvent: Events/ItemPicked
        response: [{target: ., call: GameObject.SetActive, arg: false}]
)");
    auto* channel = Resources::Load<DressUpEvent>("Events/ItemPicked");
    std::vector<std::string> calls;
    auto* level = GameObject::FindInScenes("Level")->GetComponent<DressUpEventListener>();
    auto* garden = GameObject::FindInScenes("Garden")->GetComponent<DressUpEventListener>();
    for (auto* listener : {level, garden})
        listener->AddListener("Note", [&calls, listener](std::string category, Asset* item) {
            calls.push_back(listener->name() + " " + category + " " + item->name());
        });
    garden->AddListener("DropLevel",
                        [&](std::string, Asset*) { channel->UnregisterListener(level); });
    // The picture lives on the stack, which is enough because the callbacks run inside Rise and
    // keep just its name.
    Picture hat;
    hat.SetName("StarHat");
    channel->Rise("Hats", &hat);
    EXPECT_EQ(calls, (std::vector<std::string>{"Garden Hats StarHat"}))
        << "a listener unregistered by another's response is not called";
    EXPECT_FALSE(garden->gameObject()->activeSelf()) << "content callbacks run too";
    EXPECT_TRUE(channel->Listeners().empty()) << "the garden left when its object went off";
}

} // namespace
