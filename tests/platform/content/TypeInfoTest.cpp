/*
 * Checks that a component type registered under a name offers the fields and operations described
 * along its Super chain. Describe binds names to member pointers, and the registry then uses those
 * names to fill fields from scene text, to invoke operations and to copy objects. Each test starts
 * a TestEngine of its own and registers a type before a scene names it or an extension adds to it.
 * A binding from outside the chain, or an extension of an unregistered type, throws
 * std::logic_error.
 */
#include "support/TestEngine.h"

#include "platform/content/Instantiate.h"
#include "platform/content/TypeInfo.h"
#include "platform/objects/Behaviour.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Lamp : public Behaviour {
public:
    int brightness = 0;
    int switches = 0;
    void Switch() { ++switches; }

    static void Describe(TypeInfo& type) {
        type.Field("brightness", &Lamp::brightness);
        type.Operation("Switch", &Lamp::Switch);
    }
};

// A second base placed first, so that the lamp part does not start where the object does.
struct Padding {
    virtual ~Padding() = default;
    double padding[3] = {};
};

class ColouredLamp : public Padding, public Lamp {
public:
    using Super = Lamp;
    std::string colour;

    static void Describe(TypeInfo& type) { type.Field("colour", &ColouredLamp::colour); }
};

// Describes nothing of its own and has what its parents have.
class NightLamp : public ColouredLamp {
public:
    using Super = ColouredLamp;
};

// Derives straight from Behaviour, so Lamp is not among its parents, yet its Describe binds a
// member of Lamp.
class Stray : public Behaviour {
public:
    static void Describe(TypeInfo& type) { type.Field("brightness", &Lamp::brightness); }
};

std::vector<std::string> FieldNames(const TypeDescriptor& type) {
    std::vector<std::string> names;
    for (const FieldBinding& field : type.fields)
        names.push_back(field.name);
    return names;
}

TEST(ParentChain, FieldsAndOperationsOfEveryParentReachTheirOwnMembers) {
    TestEngine engine;
    const std::vector<std::string> expected = {"brightness", "colour"};
    EXPECT_EQ(FieldNames(engine->types.Register<ColouredLamp>("ColouredLamp")), expected)
        << "parents first, each field once";
    // NightLamp inherits ColouredLamp::Describe by ordinary name lookup, so a walk up the chain
    // can meet that function twice; colour must still be listed once.
    EXPECT_EQ(FieldNames(engine->types.Register<NightLamp>("NightLamp")), expected);
    engine.LoadScene("Room", R"(version: 1
objects:
  - name: Shelf
    components:
      - {type: NightLamp, brightness: 7, colour: amber}
)");
    auto* lamp = GameObject::FindInScenes("Shelf", true)->GetComponent<NightLamp>();
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->brightness, 7);
    EXPECT_EQ(lamp->colour, "amber");
    EXPECT_TRUE(engine->types.Invoke(*lamp, "Switch"));
    // The counter lies in the Lamp part, behind Padding, so the call has to convert the pointer
    // along the chain; the object's own address would miss it.
    EXPECT_EQ(lamp->switches, 1);

    auto* copy = Instantiate(*lamp->gameObject())->GetComponent<NightLamp>();
    EXPECT_EQ(copy->brightness, 7);
    EXPECT_EQ(copy->colour, "amber");
}

TEST(ParentChain, AMemberOfAClassOffTheChainIsRefusedAtRegistration) {
    TestEngine engine;
    EXPECT_THROW(engine->types.Register<Stray>("Stray"), std::logic_error);
}

// A library above the lamp's adds an operation to it, of a parent that does not start where the
// object does.
TEST(Extension, AnOperationAddedLaterReachesItsMemberThroughTheChain) {
    TestEngine engine;
    engine->types.Register<ColouredLamp>("ColouredLamp");
    engine->types.Extend<ColouredLamp>(
        [](TypeInfo& type) { type.Operation("SwitchAgain", &Lamp::Switch); });
    ColouredLamp lamp;
    EXPECT_TRUE(engine->types.Invoke(lamp, "SwitchAgain"));
    EXPECT_EQ(lamp.switches, 1);
}

TEST(Extension, ExtendingATypeNotYetRegisteredIsRefused) {
    TestEngine engine;
    EXPECT_THROW(engine->types.Extend<Stray>([](TypeInfo&) {}), std::logic_error);
}

} // namespace
