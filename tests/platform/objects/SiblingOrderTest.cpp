/*
 * Destroys, moves and adds game objects among five siblings and checks that the order of the rest
 * and their sibling indexes stay right. The whole suite runs twice, once with the siblings under a
 * parent and once as scene roots, and Siblings hides the difference. Destroy leaves the list alone
 * until the next engine step, so the tests step before they read Order, or read it from a destroy
 * callback to see a half-finished state.
 */
#include "platform/Engine.h"
#include "platform/objects/Behaviour.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using platform::GameObject;
using platform::Object;

namespace {

using Names = std::vector<std::string>;

// Runs a test's own code as its object is destroyed.
class DestroyHook : public platform::Behaviour {
public:
    std::function<void()> onDestroy;

protected:
    void OnDestroy() override {
        // An empty std::function throws when called, so a hook without an action is passed over.
        if (onDestroy) onDestroy();
    }
};

// Five siblings A to E, under one parent or as roots of the scene.
class SiblingOrder : public ::testing::TestWithParam<bool> {
public:
    SiblingOrder() {
        // Left null for the roots case, where Create with a null parent makes a scene root.
        if (underParent) parent = GameObject::Create("Parent");
        for (const char* name : {"A", "B", "C", "D", "E"})
            objects.emplace_back(GameObject::Create(name, parent));
        engine.Step();
    }

    // Returns the live list, not a copy, so it shrinks and shifts as objects are destroyed or
    // moved.
    const std::vector<std::unique_ptr<GameObject>>& Siblings() const {
        return parent ? parent->children()
                      : platform::Engine::Current().scenes.ActiveScene().roots();
    }

    // The names in order, checked against each one's sibling index.
    Names Order() const {
        // Uses EXPECT throughout, as ASSERT cannot be used in a function that returns a value.
        Names names;
        for (size_t i = 0; i < Siblings().size(); ++i) {
            GameObject& sibling = *Siblings()[i];
            EXPECT_EQ(sibling.GetSiblingIndex(), static_cast<int>(i)) << sibling.name();
            if (parent) {
                EXPECT_EQ(parent->GetChild(static_cast<int>(i)), &sibling);
            }
            names.push_back(sibling.name());
        }
        return names;
    }

    // Skips references that have gone empty, so after a destroy and a new Create the name leads to
    // the new object. Returns null if no live one is listed; an object that was not put in the
    // list, such as F, is not found.
    GameObject* Named(const std::string& name) const {
        for (const auto& object : objects)
            if (object && object->name() == name) return object.Get();
        return nullptr;
    }

    TestEngine engine;
    bool underParent = GetParam();
    GameObject* parent = nullptr;
    // Destroyed ones read as empty.
    std::vector<platform::Ref<GameObject>> objects;
};

struct RemovalCase {
    const char* what;
    Names destroyed;
    Names left;
};

TEST_P(SiblingOrder, DestroyingSomeKeepsTheOrderOfTheRest) {
    const RemovalCase cases[] = {
        {"first", {"A"}, {"B", "C", "D", "E"}},       {"middle", {"C"}, {"A", "B", "D", "E"}},
        {"last", {"E"}, {"A", "B", "C", "D"}},        {"all", {"A", "B", "C", "D", "E"}, {}},
        {"every other", {"A", "C", "E"}, {"B", "D"}}, {"last first", {"E", "D", "B"}, {"A", "C"}},
    };
    for (const RemovalCase& removal : cases) {
        SCOPED_TRACE(removal.what);
        // Brings back the ones the last case destroyed. They land at the end, for example B, C, D,
        // E, A after the first case, so the next loop moves each to the end in turn to restore A
        // to E.
        for (const std::string& name : Names{"A", "B", "C", "D", "E"})
            if (!Named(name)) objects.emplace_back(GameObject::Create(name, parent));
        for (const std::string& name : Names{"A", "B", "C", "D", "E"})
            Named(name)->SetAsLastSibling();
        for (const std::string& name : removal.destroyed) {
            Object::Destroy(Named(name));
        }
        engine.Step();
        EXPECT_EQ(Order(), removal.left);
    }
}

// Destroy calls see the siblings as they are at that moment: the ones already gone are not
// there, the one being destroyed still is.
TEST_P(SiblingOrder, DestroyCallbacksSeeTheSiblingsLeftSoFar) {
    Names seenByB;
    Names seenByD;
    Named("B")->AddComponent<DestroyHook>()->onDestroy = [&] { seenByB = Order(); };
    Named("D")->AddComponent<DestroyHook>()->onDestroy = [&] { seenByD = Order(); };
    for (const char* name : {"A", "B", "D"})
        Object::Destroy(Named(name));
    // The three go in the order of the Destroy calls: A is gone when B's callback runs, and A and
    // B are gone when D's does.
    engine.Step();
    EXPECT_EQ(seenByB, (Names{"B", "C", "D", "E"}));
    EXPECT_EQ(seenByD, (Names{"C", "D", "E"}));
    EXPECT_EQ(Order(), (Names{"C", "E"}));
}

struct CallbackCase {
    const char* what;
    // Done by B's destroy call, after D has gone.
    std::function<void(SiblingOrder&)> action;
    Names left;
};

TEST_P(SiblingOrder, DestroyCallbacksMayDestroyAndMoveSiblings) {
    const CallbackCase cases[] = {
        {"destroys a later sibling", [](SiblingOrder& test) { Object::Destroy(test.Named("E")); },
         Names{"A", "C"}},
        {"destroys an earlier sibling",
         [](SiblingOrder& test) { Object::Destroy(test.Named("A")); }, Names{"C", "E"}},
        {"destroys itself again", [](SiblingOrder& test) { Object::Destroy(test.Named("B")); },
         Names{"A", "C", "E"}},
        {"moves a sibling first", [](SiblingOrder& test) { test.Named("E")->SetAsFirstSibling(); },
         Names{"E", "A", "C"}},
        {"adds a sibling", [](SiblingOrder& test) { GameObject::Create("F", test.parent); },
         Names{"A", "C", "E", "F"}},
    };
    for (const CallbackCase& callback : cases) {
        SCOPED_TRACE(callback.what);
        // Walking the live list works because Destroy takes nothing out of it before the step.
        // This also removes an F added by the previous case, which objects does not hold.
        for (auto& sibling : Siblings())
            Object::Destroy(sibling.get());
        engine.Step();
        objects.clear();
        for (const char* name : {"A", "B", "C", "D", "E"})
            objects.emplace_back(GameObject::Create(name, parent));
        engine.Step();
        Named("B")->AddComponent<DestroyHook>()->onDestroy = [&] { callback.action(*this); };
        // D is asked for first, so it is gone when B's callback runs. What the callback destroys
        // goes in the same step, as the order is read after just one.
        Object::Destroy(Named("D"));
        Object::Destroy(Named("B"));
        engine.Step();
        EXPECT_EQ(Order(), callback.left);
    }
}

// Places stay right for moves and new objects once some siblings are gone.
TEST_P(SiblingOrder, MovesAndAdditionsAfterDestroysKeepPlaces) {
    Object::Destroy(Named("B"));
    Object::Destroy(Named("D"));
    engine.Step();
    EXPECT_EQ(Named("E")->GetSiblingIndex(), 2);
    Named("E")->SetAsFirstSibling();
    GameObject::Create("F", parent);
    // The index counts places after the move: E, A, C, F with A put at 2 becomes E, C, A, F.
    Named("A")->SetSiblingIndex(2);
    EXPECT_EQ(Order(), (Names{"E", "C", "A", "F"}));
    GameObject* moved = Named("C");
    moved->SetParent(Named("E"));
    EXPECT_EQ(Order(), (Names{"E", "A", "F"}));
    EXPECT_EQ(moved->GetSiblingIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Objects, SiblingOrder, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Children" : "Roots"; });

} // namespace
