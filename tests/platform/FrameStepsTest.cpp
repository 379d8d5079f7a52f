/*
 * Pins down the order of the steps within one engine frame. Small pieces of a scene note each
 * callback in a shared journal; SecondFrame builds them in a given order, steps twice and returns
 * the notes of the second frame. The test compares that list for several build orders, so a step
 * that depended on creation order would show up.
 */
#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/input/IPointerDownHandler.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/time/Routine.h"
#include "platform/ui/UiScene.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using platform::GameObject;
using platform::Routine;

namespace {

using Journal = std::vector<std::string>;
// Null outside a measurement, which makes Note do nothing.
Journal* journal = nullptr;

void Note(const std::string& what) {
    if (journal) journal->push_back(what);
}

// Notes each callback of a frame that it takes part in, and keeps routines and a delayed call
// going from its first frame on.
class FrameTrace : public platform::Behaviour {
public:
    // Destroyed in the after-frame calls.
    platform::Ref<GameObject> doomed;

    void Mark(std::string what) { Note(what); }
    void Delayed() { Note("delayed call"); }

    // The animation clip calls Mark by this name, so the two must agree.
    static void Describe(platform::TypeInfo& type) { type.Operation("Mark", &FrameTrace::Mark); }

protected:
    // All this starts in the first frame. The delayed call runs just once, and with a delay of 0
    // it is expected in the second frame, the one that is kept.
    Routine Start() override {
        StartRoutine(EachFixedStep());
        StartRoutine(EachFrame());
        StartRoutine(EachEndOfFrame());
        Invoke<&FrameTrace::Delayed>(0);
        return {};
    }
    void FixedUpdate() override { Note("fixed update"); }
    void OnTriggerEnter2D(platform::Collider2D&) override { Note("contact"); }
    void Update() override { Note("update"); }
    // The destruction is asked for here, yet "destroyed" is expected after the drawing: Destroy
    // marks the object and the end of the frame removes it.
    void LateUpdate() override {
        Note("late update");
        Destroy(doomed.Get());
    }

private:
    static Routine EachFixedStep() {
        for (;;) {
            // Waiting before noting keeps the start itself out of the journal; the other two
            // routines do the same.
            co_await platform::NextFixedStep();
            Note("fixed-step routine");
        }
    }
    static Routine EachFrame() {
        for (;;) {
            co_await platform::NextFrame();
            Note("frame routine");
        }
    }
    static Routine EachEndOfFrame() {
        for (;;) {
            co_await platform::EndOfFrame();
            Note("end-of-frame routine");
        }
    }
};

// Serves two pieces: the button notes the press, and the doomed object, which has no widget to
// press, notes its end.
class PointerNote : public platform::Behaviour, public platform::IPointerDownHandler {
public:
    void OnPointerDown(platform::PointerEventData&) override { Note("pointer down"); }

protected:
    void OnDestroy() override { Note("destroyed"); }
};

class NotingBackend : public platform::RenderBackend {
public:
    int width() const override { return 1920; }
    int height() const override { return 1080; }
    void Draw(const platform::DrawList&) override { Note("draw"); }
    bool SavePng(const std::string&, std::string& error) override {
        error = "nothing kept";
        return false;
    }
};

// One piece of the scene; the test makes them in several orders.
using Piece = void (*)(TestEngine&);

// Both colliders stay at the default place and so overlap at the first fixed step. The body is
// what makes the contact count, and being kinematic it does not fall.
void Stage(TestEngine&) {
    GameObject* stage = GameObject::Create("Stage");
    stage->AddComponent<FrameTrace>();
    stage->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
    stage->AddComponent<platform::Rigidbody2D>()->bodyType =
        platform::Rigidbody2D::BodyType::Kinematic;
    stage->AddComponent<platform::Animator>()->controller =
        platform::Resources::Load<platform::AnimatorController>("Animations/Stage");
}
void Touching(TestEngine&) {
    GameObject::Create("Touching")->AddComponent<platform::BoxCollider2D>()->isTrigger = true;
}
void Button(TestEngine& engine) {
    UiScene ui(engine);
    ui.Widget("Button", ui.Canvas("Canvas"), {0, 0}, {1920, 1080})
        ->gameObject()
        ->AddComponent<PointerNote>();
}
void Doomed(TestEngine&) {
    GameObject::Create("Doomed")->AddComponent<PointerNote>();
}
void Drawing(TestEngine& engine) {
    engine->rendering().SetBackend(std::make_unique<NotingBackend>());
}

// The second frame, the first with a fixed step, with a press fed before it.
Journal SecondFrame(const std::vector<Piece>& order) {
    Journal noted;
    journal = &noted;
    {
        TestEngine engine;
        engine->types.Register<FrameTrace>("FrameTrace");
        // The event at 0.025 seconds lies between the end of the first frame at about 0.017 and
        // that of the second at about 0.033.
        engine.WriteFile("resources/Animations/Mark.yaml", R"(version: 1
asset:
  type: AnimationClip
  length: 1
  events:
    - {time: 0.025, operation: Mark, arg: animation event}
)");
        engine.WriteFile("resources/Animations/Stage.yaml", R"(version: 1
asset:
  type: AnimatorController
  states:
    - {name: Mark, clip: Animations/Mark}
)");
        for (Piece piece : order)
            piece(engine);
        engine.Step();
        // Set after the first frame, whose late update would otherwise have destroyed the object
        // too early.
        GameObject::FindInScenes("Stage")->GetComponent<FrameTrace>()->doomed =
            GameObject::FindInScenes("Doomed");
        engine->input().PointerDown({960, 540});
        // Drops the notes of the first frame.
        noted.clear();
        engine.Step();
        // Detached before the engine goes, because its teardown destroys the button, which would
        // add another note.
        journal = nullptr;
    }
    return noted;
}

TEST(FrameSteps, RunInTheirOrderWhateverOrderThingsWereMadeIn) {
    // The comparison is exact, so a step that ran twice or not at all fails as well as one out of
    // place.
    const Journal expected = {
        "fixed update",         "fixed-step routine", "contact",         "pointer down", "update",
        "frame routine",        "delayed call",       "animation event", "late update",  "draw",
        "end-of-frame routine", "destroyed"};
    const std::vector<Piece> orders[] = {
        {Stage, Touching, Button, Doomed, Drawing},
        {Drawing, Doomed, Button, Touching, Stage},
        {Button, Drawing, Stage, Doomed, Touching},
    };
    for (size_t i = 0; i < std::size(orders); ++i)
        EXPECT_EQ(SecondFrame(orders[i]), expected) << "order " << i;
}

} // namespace
