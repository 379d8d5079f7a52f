/*
 * Checks that a state chosen before an animator first wakes survives that wake, while a later
 * switch off and on returns to the default state. Waker, on the parent, plays Open from its own
 * Awake while the scene is loading; the test then steps, toggles the door and steps again.
 */
#include "support/TestEngine.h"

#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Plays a state on its child's animator when it is created, before that animator wakes.
struct Waker : Behaviour {
    void Awake() override { gameObject()->Find("Door")->GetComponent<Animator>()->Play("Open"); }
};

TEST(AnimatorWake, AStatePlayedBeforeTheFirstWakeIsKeptAndASwitchOnAgainStartsAfresh) {
    TestEngine engine;
    engine->types.Register<Waker>("Waker");
    engine.WriteFile("resources/Test/Door.yaml", R"(version: 1
asset:
  type: AnimatorController
  states: [{name: Shut}, {name: Open}]
)");
    engine.LoadScene("Hall", R"(version: 1
objects:
  - name: Hall
    components: [{type: Waker}]
    children:
      - name: Door
        components: [{type: Animator, controller: Test/Door}]
)");
    GameObject* door = GameObject::FindInScenes("Hall/Door");
    auto* animator = door->GetComponent<Animator>();
    engine.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Open");

    // Off and on happen with no step between them, so the restart cannot depend on a frame passing
    // while the door is off.
    door->SetActive(false);
    door->SetActive(true);
    engine.Step();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Shut");
}

} // namespace
