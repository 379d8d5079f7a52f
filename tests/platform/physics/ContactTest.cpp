/*
 * Places colliders in an empty world, runs one fixed step per frame and compares the contact
 * callbacks heard with an expected journal. Placement values describe shapes, Place turns each
 * into an object inside a frame object of its own with a ContactLog on it, and Step lets the
 * engine find the contacts. Heard takes the journal and empties it, so each check sees only what
 * came since the last one. Clear destroys the placed frames and steps once more, which the loops
 * over cases need so that one case does not touch the next.
 */
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Random.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using platform::BoxCollider2D;
using platform::CircleCollider2D;
using platform::Collider2D;
using platform::GameObject;
using platform::Object;
using platform::Rigidbody2D;
using platform::Vec2;
using BodyType = Rigidbody2D::BodyType;

namespace {

using Journal = std::vector<std::string>;

// Writes the contacts it hears of: "Self+Other" when one begins, "Self-Other" when it ends.
class ContactLog : public platform::Behaviour {
public:
    // Log sets this right after adding the component. Note writes through it without a check, so a
    // log needs its journal before its first contact.
    Journal* journal = nullptr;
    std::string label;
    // Runs inside the begin callback, for tests that change the world from there.
    std::function<void(ContactLog&, Collider2D&)> onEnter;
    std::function<void(ContactLog&, Collider2D&)> onExit;

protected:
    // The entry is written before the hook runs, so it is in the journal even if the hook throws
    // or destroys something.
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("+", other);
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit2D(Collider2D& other) override {
        Note("-", other);
        if (onExit) onExit(*this, other);
    }

private:
    void Note(const char* what, Collider2D& other) {
        journal->push_back((label.empty() ? name() : label) + what + other.name());
    }
};

enum class Shape { Box, Circle };

// A collider in a frame of its own; the frame stands for a parent's turn and scale.
struct Placement {
    Shape shape = Shape::Box;
    // A box's size; a circle's radius is in x.
    Vec2 size{1, 1};
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 offset{};
    float frameRotation = 0;
    Vec2 frameScale{1, 1};

    // Each of these returns a changed copy, so calls can be chained and one shape can be reused
    // for many places.
    Placement At(float x, float y) const { return With(&Placement::position, {x, y}); }
    Placement Turned(float degrees) const { return With(&Placement::rotation, degrees); }
    Placement Scaled(float x, float y) const { return With(&Placement::scale, {x, y}); }
    Placement Offset(float x, float y) const { return With(&Placement::offset, {x, y}); }
    Placement FrameTurned(float degrees) const { return With(&Placement::frameRotation, degrees); }
    Placement FrameScaled(float x, float y) const { return With(&Placement::frameScale, {x, y}); }

private:
    // When the value is a braced pair, V is deduced from the member pointer alone, which is what
    // lets the callers above pass {x, y} for a Vec2.
    template <class V>
    Placement With(V Placement::*member, V value) const {
        Placement changed = *this;
        changed.*member = value;
        return changed;
    }
};

Placement Box(float width = 1, float height = 1) {
    Placement box;
    box.size = {width, height};
    return box;
}
Placement Circle(float radius) {
    Placement circle;
    circle.shape = Shape::Circle;
    circle.size = {radius, 0};
    return circle;
}

class Contacts : public ::testing::Test {
public:
    // One fixed step per frame.
    void Step(int frames = 1) { engine.Step(frames, platform::Clock::fixedStep); }

    // Destroys what the case placed, so the next case starts from an empty world.
    void Clear() {
        // Destroying the frame takes the placed object with it. The destroys finish in the step
        // below and may write end entries, so the journal is cleared last.
        for (auto& frame : placed)
            Object::Destroy(frame.Get());
        placed.clear();
        Step();
        journal.clear();
    }

    // Takes the journal so far, leaving it empty.
    Journal Heard() { return std::exchange(journal, {}); }

    ContactLog* Log(GameObject& object, std::string label = {}) {
        auto* log = object.AddComponent<ContactLog>();
        log->journal = &journal;
        log->label = std::move(label);
        return log;
    }

    // Makes the outer frame with the frame's turn and scale, and inside it the named object with
    // the rest of the placement. Tests rely on placed holding the frames in the order of the calls
    // and on the collider's object being child 0 of its frame. A body and the trigger flag are
    // left to the caller.
    GameObject* Place(const std::string& name, const Placement& at, GameObject* parent = nullptr) {
        GameObject* frame = GameObject::Create(name + "Frame", parent);
        placed.emplace_back(frame);
        frame->localRotation = at.frameRotation;
        frame->localScale = {at.frameScale.x, at.frameScale.y, 1};
        GameObject* object = GameObject::Create(name, frame);
        object->localPosition = at.position;
        object->localRotation = at.rotation;
        object->localScale = {at.scale.x, at.scale.y, 1};
        Collider2D* collider;
        if (at.shape == Shape::Box) {
            auto* box = object->AddComponent<BoxCollider2D>();
            box->size = at.size;
            collider = box;
        } else {
            auto* circle = object->AddComponent<CircleCollider2D>();
            circle->radius = at.size.x;
            collider = circle;
        }
        collider->offset = at.offset;
        Log(*object);
        return object;
    }

    // A moving trigger A and a plain collider B without a body, the usual pairing in the game.
    void PlacePair(const Placement& a, const Placement& b) {
        this->a = Place("A", a);
        this->a->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
        this->a->GetComponent<Collider2D>()->isTrigger = true;
        this->b = Place("B", b);
    }

    // Declared before the engine and so destroyed after it: the logs hold its address for as long
    // as the engine keeps them.
    Journal journal;
    TestEngine engine;
    std::vector<platform::Ref<GameObject>> placed;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

const Journal bothBegin{"A+B", "B+A"};
const Journal bothEnd{"A-B", "B-A"};

TEST_F(Contacts, BeginWhileShapesOverlapAndEndWhenApart) {
    // The cases whose bounds overlap though the shapes do not would catch a check of bounds alone.
    // A circle at (0.9, 0.9) is 0.57 from the box corner at (0.5, 0.5), more than its radius. For
    // the turned box at (1.2, 1.2) the x and y axes still show an overlap; only along its own
    // diagonal axis is the distance of 1.70 more than the reach of 0.71 plus 0.5.
    struct Case {
        const char* name;
        Placement a;
        Placement b;
        bool touching;
    };
    // Distances sit close to the limit. Unit boxes reach 0.5 each, so 0.9 overlaps while exactly 1
    // is no contact. Circles of 0.5 at (0.7, 0.7) are 0.99 apart, at (0.75, 0.75) 1.06. A box
    // turned by 45 degrees reaches 0.707 along x, which with 0.5 is just over 1.2. An offset of
    // (2, 0) in a frame turned by 90 degrees lands at (0, 2), so that box ends at y 2.5, past the
    // other's 2.4. A scale of 3 gives a reach of 1.5, and 1.5 plus 0.5 exceeds 1.9.
    const Case cases[] = {
        {"boxes overlapping", Box(), Box().At(0.9f, 0), true},
        {"boxes edge to edge", Box(), Box().At(1, 0), false},
        {"boxes apart in y only", Box(), Box().At(0, 1.1f), false},
        {"circles overlapping", Circle(0.5f), Circle(0.5f).At(0.7f, 0.7f), true},
        {"circles apart though their bounds overlap", Circle(0.5f), Circle(0.5f).At(0.75f, 0.75f),
         false},
        {"circle against a box side", Box(), Circle(0.5f).At(0.9f, 0), true},
        {"circle off a box corner though their bounds overlap", Box(), Circle(0.5f).At(0.9f, 0.9f),
         false},
        {"circle deep inside a box", Box(4, 4), Circle(0.1f), true},
        {"turned box reaches with its corner", Box().Turned(45), Box().At(1.2f, 0), true},
        {"box turned by its parent", Box().FrameTurned(45), Box().At(1.2f, 0), true},
        {"turned boxes apart though their bounds overlap", Box().Turned(45),
         Box().At(1.1f, 1.1f).Turned(45), false},
        {"box apart along the turned box's own axis only", Box(), Box().At(1.2f, 1.2f).Turned(45),
         false},
        {"parent's turn carries the offset", Box().Offset(2, 0).FrameTurned(90), Box().At(0, 2.9f),
         true},
        {"scaled box reaches", Box().Scaled(3, 1), Box().At(1.9f, 0), true},
        {"box scaled by its parent", Box().FrameScaled(3, 1), Box().At(1.9f, 0), true},
        {"mirrored box keeps its size", Box().Scaled(-1, 1), Box().At(0.9f, 0), true},
        {"unevenly scaled circle grows by the larger scale", Circle(0.5f).Scaled(1, 3),
         Box().At(1.9f, 0), true},
        {"offset in scaled units", Box().Scaled(2, 2).Offset(1, 0), Box().At(3.4f, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePair(c.a, c.b);
        Step();
        EXPECT_EQ(Heard(), c.touching ? bothBegin : Journal{});
        Step(3);
        EXPECT_EQ(Heard(), Journal{}) << "a lasting contact begins once";
        // Far enough that no case still reaches; a pair that never touched has no end to report.
        b->localPosition = {50, 0, 0};
        Step();
        EXPECT_EQ(Heard(), c.touching ? bothEnd : Journal{});
        Clear();
    }
}

// A contact needs a trigger on at least one side and a simulated, non-static body on at least one.
// The boxes are half a unit apart and overlap in each case, so only these conditions decide.
TEST_F(Contacts, PairNeedsAMovingBodyAndATrigger) {
    enum Body { None, Simulated, NotSimulated, Static };
    struct Side {
        Body body;
        bool trigger;
    };
    struct Case {
        const char* name;
        Side a;
        Side b;
        bool touching;
    };
    const Case cases[] = {
        {"trigger on a body", {Simulated, true}, {None, false}, true},
        {"plain collider on a body meets a trigger", {None, true}, {Simulated, false}, true},
        {"no body on either", {None, true}, {None, true}, false},
        {"body not simulated", {NotSimulated, true}, {None, true}, false},
        {"static body against no body", {Static, true}, {None, true}, false},
        {"static body against a moving one", {Static, true}, {Simulated, false}, true},
        {"neither a trigger", {Simulated, false}, {Simulated, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 2; ++i) {
            const Side& side = i == 0 ? c.a : c.b;
            GameObject* object = Place(i == 0 ? "A" : "B", Box().At(i * 0.5f, 0));
            object->GetComponent<Collider2D>()->isTrigger = side.trigger;
            if (side.body == None) continue;
            auto* body = object->AddComponent<Rigidbody2D>();
            body->simulated = side.body != NotSimulated;
            if (side.body == Static) body->bodyType = BodyType::Static;
        }
        Step();
        EXPECT_EQ(Heard(), c.touching ? bothBegin : Journal{});
        Clear();
    }
}

TEST_F(Contacts, CollidersOfOneBodyOnlyTouchOthers) {
    GameObject* a = Place("A", Box());
    a->GetComponent<Collider2D>()->isTrigger = true;
    // Both of A's colliders sit at the same spot and are triggers, so they would meet each other
    // if they did not share one body.
    a->AddComponent<CircleCollider2D>()->isTrigger = true;
    a->AddComponent<Rigidbody2D>();
    Place("B", Box().At(0.5f, 0));
    Step();
    EXPECT_EQ(Heard(), (Journal{"A+B", "B+A", "A+B", "B+A"}))
        << "each of A's colliders touches B, not the other";
}

// A wide collider reaches across many of the places the pair search looks in; a far pair
// stretches the field. Every touching pair is heard once, and no other.
TEST_F(Contacts, EachTouchingPairOfAWideFieldIsHeardOnce) {
    // Spans x from -20 to 20 and y from -0.5 to 0.5. The T boxes at y 0.6 reach down to 0.1 and so
    // touch it, but stand 4 apart and miss each other. P and Q overlap each other by half a unit,
    // far above.
    Place("Wide", Box(40, 1));
    Journal expected;
    auto trigger = [&](const std::string& name, Vec2 at) {
        GameObject* object = Place(name, Box().At(at.x, at.y));
        object->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
        object->GetComponent<Collider2D>()->isTrigger = true;
    };
    for (int i = 0; i < 10; ++i) {
        const std::string name = "T" + std::to_string(i);
        trigger(name, {-18.0f + 4.0f * i, 0.6f});
        expected.insert(expected.end(), {name + "+Wide", "Wide+" + name});
    }
    trigger("P", {0, 30});
    trigger("Q", {0.5f, 30});
    expected.insert(expected.end(), {"P+Q", "Q+P"});
    Step();
    Journal heard = Heard();
    // Order is not compared here. Sorting keeps duplicates, so a pair heard twice still fails.
    std::sort(heard.begin(), heard.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(heard, expected);
}

using Layout = std::vector<Placement>;

// Goes row by row with x moving fastest, and overwrites any position the shape had. Spacing below
// the shape's width makes neighbours overlap: unit boxes at 0.9 overlap by 0.1.
Layout Lattice(const Placement& shape, int side, float spacing, Vec2 from = {}) {
    Layout layout;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            layout.push_back(shape.At(from.x + x * spacing, from.y + y * spacing));
    return layout;
}

// Boxes and circles of sizes up to the given one, turned every way, over a field from its
// corner.
Layout Scattered(int count, Vec2 from, Vec2 field, float largest, std::uint64_t seed) {
    platform::Random random(seed);
    auto upTo = [&](float most) { return most * random.NextFloat(); };
    Layout layout;
    for (int i = 0; i < count; ++i) {
        // Odd ones are circles, even ones turned boxes. The added 0.05 and 0.1 keep sizes above
        // zero, which has a case of its own.
        Placement shape = i % 2 ? Circle(0.05f + upTo(largest / 2))
                                : Box(0.1f + upTo(largest), 0.1f + upTo(largest)).Turned(upTo(90));
        layout.push_back(shape.At(from.x + upTo(field.x), from.y + upTo(field.y)));
    }
    return layout;
}

// The order of the result matters, as objects are made in it and contacts are reported in the
// order of making.
Layout Joined(Layout a, const Layout& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Layouts that strain the pair search. Every contact begins and ends once, in the order an
// all-pairs check of the shapes finds them: by the colliders' making, first then second.
TEST_F(Contacts, EveryLayoutMeetsAsAnAllPairsCheckOfItsShapes) {
    struct Case {
        const char* name;
        Layout layout;
    };
    // Boxes 1 wide stand 2 apart and do not meet each other. Centred at y 0.3 and 0.5 high, they
    // reach down to 0.05, inside the long box that ends at 0.25.
    Layout row;
    for (int i = 0; i < 20; ++i)
        row.push_back(Box(1, 0.5f).At(-19.0f + 2 * i, 0.3f));
    const Case cases[] = {
        {"pairs across cell borders", Lattice(Box(), 6, 0.9f)},
        {"turned and round across cell borders",
         Joined(Lattice(Box().Turned(30), 5, 1.1f), Lattice(Circle(0.5f), 5, 0.95f, {0.5f, 0.5f}))},
        {"a huge collider over many small ones",
         Joined({Box(40, 40).At(10, 10)}, Scattered(60, {0, 0}, {20, 20}, 1.5f, 1))},
        {"several huge colliders over each other and many small ones",
         Joined(Scattered(6, {0, 0}, {20, 20}, 30, 2), Scattered(60, {0, 0}, {20, 20}, 1.5f, 3))},
        {"a long box across a row of triggers", Joined({Box(40, 0.5f)}, row)},
        {"all in one place", Layout(8, Box(1, 2).At(2, 2))},
        {"edges and corners exactly touching",
         {Box(), Box().At(1, 0), Box().At(1, 1), Box().At(0, -1), Circle(0.5f).At(3, 0),
          Circle(0.5f).At(4, 0), Box().At(5, 0)}},
        {"far apart", Joined(Scattered(20, {0, 0}, {5, 5}, 1.5f, 4),
                             Scattered(20, {1e4f, -1e4f}, {5, 5}, 1.5f, 5))},
        {"negative coordinates", Scattered(60, {-300, -200}, {10, 10}, 1.5f, 6)},
        {"zero-size",
         {Box(0, 0), Box(2, 2).At(0.5f, 0), Box(0, 0).At(1.5f, 0), Circle(0).At(0.2f, 0), Box(0, 0),
          Box(0, 3).At(0.5f, 0), Circle(0).At(5, 5), Box(0, 0).At(5, 5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> objects;
        for (const Placement& at : c.layout) {
            GameObject* object = Place("C" + std::to_string(objects.size()), at);
            // With a kinematic body and a trigger on each object, any two may make a contact, and
            // only the shapes decide.
            object->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
            object->GetComponent<Collider2D>()->isTrigger = true;
            objects.push_back(object);
        }
        // Worked out before the step by asking each pair i < j whether its shapes overlap. Both
        // lists are filled in the same order, so the ends must be reported in the order of the
        // begins.
        Journal begins;
        Journal ends;
        for (size_t i = 0; i < objects.size(); ++i)
            for (size_t j = i + 1; j < objects.size(); ++j) {
                const platform::WorldShape first = objects[i]->GetComponent<Collider2D>()->Placed();
                if (!first.Overlaps(objects[j]->GetComponent<Collider2D>()->Placed())) continue;
                const std::string& a = objects[i]->name();
                const std::string& b = objects[j]->name();
                begins.insert(begins.end(), {a + "+" + b, b + "+" + a});
                ends.insert(ends.end(), {a + "-" + b, b + "-" + a});
            }
        Step();
        EXPECT_EQ(Heard(), begins);
        Step();
        EXPECT_EQ(Heard(), Journal{}) << "a lasting contact begins once";
        // Objects 1000 units apart cannot reach each other, so all contacts end in one step.
        for (size_t i = 0; i < objects.size(); ++i)
            objects[i]->localPosition = {1000.0f * i, 0, 0};
        Step();
        EXPECT_EQ(Heard(), ends);
        Clear();
    }
}

TEST_F(Contacts, BodyOnlyCarriesCollidersOfItsOwnObject) {
    struct Case {
        const char* name;
        std::function<void(GameObject& a)> addBody;
        bool touching;
    };
    // The trigger A overlaps B from the start, but without a body nothing begins. A body on A
    // itself starts the contact even when added late; one on the parent does not, as it does not
    // carry its child's collider.
    const Case cases[] = {
        {"added after the collider", [](GameObject& a) { a.AddComponent<Rigidbody2D>(); }, true},
        {"added while the object is off",
         [](GameObject& a) {
             a.SetActive(false);
             a.AddComponent<Rigidbody2D>();
             a.SetActive(true);
         },
         true},
        {"on the parent", [](GameObject& a) { a.parent()->AddComponent<Rigidbody2D>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* a = Place("A", Box());
        a->GetComponent<Collider2D>()->isTrigger = true;
        Place("B", Box().At(0.5f, 0));
        Step();
        ASSERT_EQ(Heard(), Journal{});
        c.addBody(*a);
        Step();
        EXPECT_EQ(Heard(), c.touching ? bothBegin : Journal{});
        Clear();
    }
}

TEST_F(Contacts, SwitchingOffEndsTheContactAndSwitchingOnBeginsItAgain) {
    struct Case {
        const char* name;
        // Takes the fixture rather than captured objects, since each case places a new pair and a
        // and b change.
        std::function<void(Contacts&, bool on)> set;
        Journal endHeard;
        // False where something was destroyed and cannot be switched on again.
        bool reversible = true;
    };
    auto collider = [](GameObject* object) { return object->GetComponent<Collider2D>(); };
    const Case cases[] = {
        {"collider disabled", [&](Contacts& t, bool on) { collider(t.a)->SetEnabled(on); },
         bothEnd},
        {"body not simulated",
         [](Contacts& t, bool on) { t.a->GetComponent<Rigidbody2D>()->simulated = on; }, bothEnd},
        // The deactivated object's own behaviours are off too.
        {"object deactivated", [](Contacts& t, bool on) { t.a->SetActive(on); }, {"B-A"}},
        {"parent deactivated", [](Contacts& t, bool on) { t.a->parent()->SetActive(on); }, {"B-A"}},
        {"other object deactivated", [](Contacts& t, bool on) { t.b->SetActive(on); }, {"A-B"}},
        {"body destroyed",
         [](Contacts& t, bool) { Object::Destroy(t.a->GetComponent<Rigidbody2D>()); }, bothEnd,
         false},
        {"collider destroyed", [&](Contacts& t, bool) { Object::Destroy(collider(t.a)); }, bothEnd,
         false},
        // An object on its way out hears of no more contacts.
        {"object destroyed", [](Contacts& t, bool) { Object::Destroy(t.a); }, {"B-A"}, false},
        {"other object destroyed", [](Contacts& t, bool) { Object::Destroy(t.b); }, {"A-B"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePair(Box(), Box().At(0.5f, 0));
        Step();
        ASSERT_EQ(Heard(), bothBegin);
        c.set(*this, false);
        Step(2);
        EXPECT_EQ(Heard(), c.endHeard);
        if (c.reversible) {
            c.set(*this, true);
            Step();
            EXPECT_EQ(Heard(), bothBegin);
        }
        Clear();
    }
}

// The logs on A are called in the order they were added, then B's. The disabled one would write
// "Off+B" if it were called.
TEST_F(Contacts, EveryEnabledBehaviourOfBothObjectsHearsTheOtherCollider) {
    PlacePair(Box(), Box().At(0.5f, 0));
    Log(*a, "A2");
    Log(*a, "Off")->SetEnabled(false);
    Collider2D* heardByB = nullptr;
    b->GetComponent<ContactLog>()->onEnter = [&](ContactLog&, Collider2D& other) {
        heardByB = &other;
    };
    Step();
    EXPECT_EQ(Heard(), (Journal{"A+B", "A2+B", "B+A"}));
    EXPECT_EQ(heardByB, a->GetComponent<Collider2D>());
}

TEST_F(Contacts, BeginCallbacksMayChangeTheWorld) {
    struct Case {
        const char* name;
        std::function<void(ContactLog&, Collider2D&)> onEnter;
        Journal firstFrame;
        Journal secondFrame;
    };
    const Case cases[] = {
        // Every begin found in a step is heard; the switched-off collider ends at the next one.
        {"disables its own collider",
         [](ContactLog& self, Collider2D&) { self.GetComponent<Collider2D>()->SetEnabled(false); },
         bothBegin, bothEnd},
        // The other object is on its way out: it hears nothing, and A hears the end as it goes.
        {"destroys the other object",
         [](ContactLog&, Collider2D& other) { Object::Destroy(other.gameObject()); },
         {"A+B", "A-B"},
         {}},
        {"fails",
         [](ContactLog&, Collider2D&) { throw std::runtime_error("spilt"); },
         bothBegin,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacePair(Box(), Box().At(0.5f, 0));
        // Only A acts, and it hears first, so the change happens while B's own begin call is still
        // to come. After a disable or an exception B is still called; after a destroy it is not.
        a->GetComponent<ContactLog>()->onEnter = c.onEnter;
        Step();
        EXPECT_EQ(Heard(), c.firstFrame);
        Step();
        EXPECT_EQ(Heard(), c.secondFrame);
        Clear();
    }
    EXPECT_TRUE(engine.Logged("OnTriggerEnter2D failed in")) << engine.lines.back();
    EXPECT_TRUE(engine.Logged("spilt"));
}

// A pool under a row of triggers T0 to T4, each touching the pool and its neighbours. Contacts
// of destroyed colliders end as they go, in the order of the destroys and each collider's
// contacts in a fixed order, each heard once.
TEST_F(Contacts, DestroyedCollidersEndEachContactOnceInOrder) {
    struct Case {
        const char* name;
        std::function<void(Contacts&)> destroy;
        Journal heard;
        // At the next step.
        Journal heardNext = {};
    };
    // The pool is placed first, so its frame is at 0 and that of trigger i at i + 1.
    auto trigger = [](Contacts& t, int i) { return t.placed[i + 1]->GetChild(0); };
    auto collider = [&](Contacts& t, int i) { return trigger(t, i)->GetComponent<Collider2D>(); };
    // When an object is destroyed only the surviving side hears, so T0 gives "Pool-T0" and "T1-T0"
    // and nothing from T0 itself. Contacts of one collider are listed by the making of the other,
    // pool first. With two destroyed, the first one's contacts end before the second's: T3 and
    // then T1.
    const Case cases[] = {
        {"first", [&](Contacts& t) { Object::Destroy(trigger(t, 0)); }, {"Pool-T0", "T1-T0"}},
        {"middle",
         [&](Contacts& t) { Object::Destroy(trigger(t, 2)); },
         {"Pool-T2", "T1-T2", "T3-T2"}},
        {"last", [&](Contacts& t) { Object::Destroy(trigger(t, 4)); }, {"Pool-T4", "T3-T4"}},
        {"two, later first",
         [&](Contacts& t) {
             Object::Destroy(trigger(t, 3));
             Object::Destroy(trigger(t, 1));
         },
         {"Pool-T3", "T2-T3", "T4-T3", "Pool-T1", "T0-T1", "T2-T1"}},
        // Objects on their way out hear nothing.
        {"all",
         [&](Contacts& t) {
             for (int i = 0; i < 5; ++i)
                 Object::Destroy(trigger(t, i));
         },
         {"Pool-T0", "Pool-T1", "Pool-T2", "Pool-T3", "Pool-T4"}},
        // Only the colliders go: both objects hear the contact between them, once.
        {"two touching colliders",
         [&](Contacts& t) {
             // T1 and T2 touch each other. Their contact ends with T1, which goes first, so T2's
             // own part of the list has only the pool and T3.
             Object::Destroy(collider(t, 1));
             Object::Destroy(collider(t, 2));
         },
         {"Pool-T1", "T1-Pool", "T0-T1", "T1-T0", "T1-T2", "T2-T1", "Pool-T2", "T2-Pool", "T2-T3",
          "T3-T2"}},
        {"one destroyed from an end heard",
         [&](Contacts& t) {
             Object::Destroy(trigger(t, 1));
             t.placed[0]->GetChild(0)->GetComponent<ContactLog>()->onExit =
                 [&t, &trigger](ContactLog&, Collider2D& other) {
                     // Destroyed from inside T1's end call, T3 still goes in this step, after the
                     // rest of T1's contacts. The name check keeps the pool's later end with T3
                     // from asking again.
                     if (other.name() == "T1") Object::Destroy(trigger(t, 3));
                 };
         },
         {"Pool-T1", "T0-T1", "T2-T1", "Pool-T3", "T2-T3", "T4-T3"}},
        {"one switched off from an end heard",
         [&](Contacts& t) {
             Object::Destroy(trigger(t, 1));
             t.placed[0]->GetChild(0)->GetComponent<ContactLog>()->onExit =
                 [&t, &collider](ContactLog&, Collider2D& other) {
                     // Switching off is not a destroy: T3's contacts last until the next step
                     // looks for contacts, and T3 hears their ends too because its object is still
                     // active.
                     if (other.name() == "T1") collider(t, 3)->SetEnabled(false);
                 };
         },
         {"Pool-T1", "T0-T1", "T2-T1"},
         {"Pool-T3", "T3-Pool", "T2-T3", "T3-T2", "T3-T4", "T4-T3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Spans x from -3.4 to 6.6 and so covers the row. Unit boxes 0.8 apart overlap the next
        // one by 0.2 but not the one after, 1.6 away. That makes 5 contacts with the pool and 4
        // between neighbours, each heard by both sides: 18 entries.
        Place("Pool", Box(10, 1).At(1.6f, 0));
        for (int i = 0; i < 5; ++i) {
            GameObject* object = Place("T" + std::to_string(i), Box().At(0.8f * i, 0));
            object->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
            object->GetComponent<Collider2D>()->isTrigger = true;
        }
        Step();
        ASSERT_EQ(Heard().size(), 18u);
        c.destroy(*this);
        Step();
        EXPECT_EQ(Heard(), c.heard);
        Step();
        EXPECT_EQ(Heard(), c.heardNext);
        Clear();
    }
}

TEST_F(Contacts, TriggersMadeFromContentTouch) {
    engine->types.Register<ContactLog>("ContactLog");
    // The frog's circle is centred at x 1 by its offset and ends at 1.25, just past the lily's
    // left edge at 1.2. The stone's box overlaps both and is a trigger, but its body is not
    // simulated, so it begins no contact; the frog and the lily would report one.
    engine.LoadScene("Pond", R"(version: 1
objects:
  - name: Frog
    transform: {position: [0, 0]}
    components:
      - type: Rigidbody2D
        bodyType: Kinematic
      - type: CircleCollider2D
        isTrigger: true
        radius: 0.25
        offset: [1, 0]
  - name: Lily
    transform: {position: [1.5, 0]}
    components:
      - type: BoxCollider2D
        size: [0.6, 0.2]
  - name: Stone
    transform: {position: [0, 1]}
    components:
      - type: Rigidbody2D
        simulated: false
      - type: BoxCollider2D
        isTrigger: true
        size: [3, 3]
)");
    for (const char* name : {"Frog", "Lily"})
        Log(*GameObject::FindInScenes(name));
    Step();
    EXPECT_EQ(Heard(), (Journal{"Frog+Lily", "Lily+Frog"}));
}

} // namespace
