/*
 * Plays controllers on a staged object frame by frame and checks which state is current, where the
 * curves have moved things and which operations the events have called. The fixture writes small
 * clips as content files; Stage writes a controller, loads a scene that uses it and returns the
 * animator. Tests then steer it by Play, triggers and bools, call engine.Step, and read back
 * through StateOf, CallsOfProbe or hero. A step is a sixtieth of a second unless a length is
 * given, and the expected numbers are counted from that. Stage must run before anything reads
 * hero.
 */
#include "support/Probe.h"
#include "support/TestEngine.h"

#include "platform/animation/Animator.h"
#include "platform/content/Resources.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

using namespace platform;

namespace {

// A door that opens on a trigger, cheers while happy and gets hurt from any state.
const char* doorController = R"(parameters:
  - {name: Open, type: Trigger}
  - {name: Close, type: Trigger}
  - {name: Hit, type: Trigger}
  - {name: Happy, type: Bool}
defaultState: Closed
states:
  - {name: Closed, clip: Test/Loop}
  - {name: Opening, clip: Test/Once}
  - {name: Open, clip: Test/Loop}
  - {name: Cheer}
  - {name: Rest}
  - {name: Hurt, clip: Test/Once}
  - {name: Fast, clip: Test/Loop, speed: 2}
  - {name: Ticking, clip: Test/Ticking}
  - {name: Calls, clip: Test/Calls}
  - {name: Knocking, clip: Test/Knock}
  - {name: Hopping, clip: Test/Hop}
transitions:
  - {from: Closed, to: Opening, conditions: [{parameter: Open}]}
  - {from: Opening, to: Open, exitTime: 1}
  - {from: Open, to: Closed, exitTime: 0.75, conditions: [{parameter: Close}]}
  - {from: Open, to: Cheer, conditions: [{parameter: Happy}]}
  - {from: Cheer, to: Open, conditions: [{parameter: Happy, value: false}]}
  - {to: Hurt, conditions: [{parameter: Hit}]}
  - {from: Hurt, to: Closed, exitTime: 1}
  - {from: Knocking, to: Opening, conditions: [{parameter: Open}]}
)";

// The constructor prepares what the tests share: probe and image types, a picture loader and the
// clips that doorController names. The clips are written before a controller can ask for them, and
// a test adds its own with WriteAsset before it calls Stage.
class Animation : public ::testing::Test {
protected:
    Animation() {
        RegisterProbeTypes(engine->types);
        // The engine may already know Image, so it is registered here only when the lookup finds
        // nothing.
        if (!engine->types.Find("Image")) engine->types.Register<Image>("Image");
        // This loader ignores the file's content and returns a blank picture, which is why the two
        // .pic files below can be empty.
        engine->resources.AddLoader(".pic", [](const std::string&, std::string&) {
            return std::unique_ptr<Asset>(std::make_unique<Picture>());
        });
        engine.WriteFile("resources/Pictures/Calm.pic", "");
        engine.WriteFile("resources/Pictures/Happy.pic", "");
        // The curve runs from 0 to 10 over one second, so position.x reads as ten times the time
        // within the loop. Tests use it as a clock: 2.5 means a quarter of a second.
        WriteAsset("Test/Loop", "AnimationClip", R"(length: 1
loop: true
curves:
  - {property: position.x, keys: [{time: 0, value: 0}, {time: 1, value: 10}]}
)");
        // It has no curves and does not loop: it just lasts half a second, or 30 steps, which is
        // what the exit times of Opening and Hurt are measured against.
        WriteAsset("Test/Once", "AnimationClip", "length: 0.5\n");
        // The events stand out of time order on purpose of the checks: Poke at 0 must still come
        // before TakeInt at 0.25 in each loop.
        WriteAsset("Test/Ticking", "AnimationClip", R"(length: 1
loop: true
curves:
  - {property: position.x, keys: [{time: 0, value: 0}, {time: 1, value: 10}]}
events:
  - {time: 0.25, operation: TakeInt, arg: 1}
  - {time: 0, operation: Poke}
)");
        WriteAsset("Test/Calls", "AnimationClip", R"(length: 1
events:
  - {time: 0.6, operation: TakeText, arg: hello there}
  - {time: 0, operation: Poke}
  - {time: 0.2, operation: TakeInt, arg: 7}
  - {time: 0.4, operation: TakeFloat, arg: 0.5}
)");
        WriteAsset("Test/Knock", "AnimationClip", R"(length: 1
events:
  - {time: 0.1, operation: SetTrigger, arg: Open}
)");
        // Both events fall at the same time, and the first one leaves the state. Poke then shows
        // whether the remaining events of a state that was left are dropped.
        WriteAsset("Test/Hop", "AnimationClip", R"(length: 1
events:
  - {time: 0.1, operation: Play, arg: Rest}
  - {time: 0.1, operation: Poke}
)");
    }

    // Writes a data asset below resources; the body's lines go under `asset:`.
    void WriteAsset(const std::string& path, const std::string& type, const std::string& body) {
        std::ostringstream text;
        text << "version: 1\nasset:\n  type: " << type << "\n";
        // Each body line is indented by two spaces so that it becomes a child of `asset:`. Nesting
        // inside the body is kept, because the same amount is added to each line.
        std::istringstream lines(body);
        for (std::string line; std::getline(lines, line);)
            text << "  " << line << "\n";
        engine.WriteFile("resources/" + path + ".yaml", text.str());
    }

    // Loads Stage/Hero, animated by that controller, with two probes and three children.
    Animator& Stage(const std::string& controller) {
        // Each call writes the controller and loads the scene again, so a loop over cases gets a
        // new Hero. Take the animator from the latest call and do not keep one from an earlier
        // round.
        WriteAsset("Test/Controller", "AnimatorController", controller);
        engine.LoadScene("Stage", R"(version: 1
objects:
  - name: Stage
    children:
      - name: Hero
        components:
          - type: Image
          - {type: Animator, controller: Test/Controller}
          - type: Probe
          - type: Probe
        children:
          - name: Hat
            components: [{type: Image}]
          - name: Spark
          - name: Plain
)");
        hero = GameObject::FindInScenes("Stage/Hero");
        return *hero->GetComponent<Animator>();
    }

    std::string StateOf(Animator& animator) { return animator.GetCurrentAnimatorStateInfo(0).name; }
    // The index counts probes and skips other components, since seen goes up only when the cast
    // succeeds. An index beyond the last probe gives an empty list, the same answer as a probe
    // that was never called, so a check for silence does not prove that the probe exists.
    std::vector<std::string> CallsOfProbe(int index) {
        int seen = 0;
        for (auto& component : hero->components())
            if (auto* probe = dynamic_cast<Probe*>(component.get()); probe && seen++ == index)
                return probe->calls;
        return {};
    }

    TestEngine engine;
    // Stays null until Stage has run; the scene owns the object.
    GameObject* hero = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(Animation, TriggerTakesItsTransitionAndIsConsumed) {
    Animator& door = Stage(doorController);
    engine.Step(3);
    EXPECT_EQ(StateOf(door), "Closed");
    door.SetTrigger("Open");
    // GetBool also reads triggers: true while one is set and waiting, false once a transition has
    // used it up.
    EXPECT_TRUE(door.GetBool("Open"));
    engine.Step();
    EXPECT_EQ(StateOf(door), "Opening");
    EXPECT_FALSE(door.GetBool("Open"));
}

TEST_F(Animation, TriggerWaitsForATransitionThatNeedsItUnlessReset) {
    // Play changes the state but leaves the trigger set. Without the reset, the waiting trigger
    // takes Closed to Opening on the next step; with it, Closed stays.
    for (bool reset : {false, true}) {
        Animator& door = Stage(doorController);
        door.Play("Open");
        door.SetTrigger("Open");
        engine.Step(5);
        EXPECT_EQ(StateOf(door), "Open") << "no transition from Open needs the trigger";
        EXPECT_TRUE(door.GetBool("Open"));
        if (reset) door.ResetTrigger("Open");
        door.Play("Closed");
        engine.Step();
        EXPECT_EQ(StateOf(door), reset ? "Closed" : "Opening") << "reset " << reset;
    }
}

TEST_F(Animation, BoolConditionsHoldBothWaysAndStaySet) {
    Animator& door = Stage(doorController);
    door.Play("Open");
    door.SetBool("Happy", true);
    engine.Step();
    EXPECT_EQ(StateOf(door), "Cheer");
    EXPECT_TRUE(door.GetBool("Happy"));
    // Unlike a trigger, the bool is not used up by the transition it allowed. If it were, Cheer's
    // way back, which needs Happy to be false, would open during these steps.
    engine.Step(3);
    EXPECT_EQ(StateOf(door), "Cheer");
    door.SetBool("Happy", false);
    engine.Step();
    EXPECT_EQ(StateOf(door), "Open");
}

TEST_F(Animation, ExitTimeLeavesAClipThatEnded) {
    Animator& door = Stage(doorController);
    door.Play("Opening");
    // 24 steps are 0.4 s of a 0.5 s clip, hence 0.8. Eight more make 32 steps, two past the end,
    // so the exit time of 1 has been reached.
    engine.Step(24);
    EXPECT_EQ(StateOf(door), "Opening");
    EXPECT_NEAR(door.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8, 1e-4);
    engine.Step(8);
    EXPECT_EQ(StateOf(door), "Open");
}

TEST_F(Animation, ExitTimeOfALoopingStateComesRoundEachLoop) {
    struct Case {
        float start;
        int framesStaying;
    };
    // The trigger is set at the start; the exit point is normalised time 0.75.
    Case cases[] = {{0.1f, 36}, {0.8f, 54}};
    for (auto& c : cases) {
        Animator& door = Stage(doorController);
        door.Play("Open", 0, c.start);
        door.SetTrigger("Close");
        engine.Step(c.framesStaying);
        EXPECT_EQ(StateOf(door), "Open") << "from " << c.start;
        engine.Step(6);
        EXPECT_EQ(StateOf(door), "Closed") << "from " << c.start;
    }
}

TEST_F(Animation, AnyStateTransitionLeavesEveryOtherState) {
    // The transition to Hurt has no `from`, so it applies whatever state is playing, including
    // Cheer, which has no clip.
    for (const char* start : {"Closed", "Opening", "Open", "Cheer"}) {
        Animator& door = Stage(doorController);
        door.Play(start);
        door.SetTrigger("Hit");
        engine.Step();
        EXPECT_EQ(StateOf(door), "Hurt") << "from " << start;
    }
    Animator& door = Stage(doorController);
    // Hurt is itself the target of that transition. Six steps and one more make 7/60 s of a
    // half-second clip, hence 7/30; a restart at the trigger would have given a much smaller
    // value.
    door.Play("Hurt");
    engine.Step(6);
    door.SetTrigger("Hit");
    engine.Step();
    EXPECT_EQ(StateOf(door), "Hurt");
    EXPECT_NEAR(door.GetCurrentAnimatorStateInfo(0).normalizedTime, 7 / 30.0, 1e-4)
        << "the playing state is not restarted";
}

TEST_F(Animation, StateLengthAndNormalisedTimeFollowTheSpeeds) {
    struct Case {
        const char* state;
        float animatorSpeed;
        float length;
        float normalizedTime;
    };
    // Each case plays a quarter of a second.
    Case cases[] = {
        {"Opening", 1, 0.5f, 0.5f}, {"Fast", 1, 0.5f, 0.5f}, {"Open", 2, 1, 0.5f},
        {"Rest", 1, 0, 1},          {"Open", 0, 1, 0},
    };
    for (auto& c : cases) {
        Animator& door = Stage(doorController);
        door.speed = c.animatorSpeed;
        door.Play(c.state);
        engine.Step(15);
        AnimatorStateInfo info = door.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state));
        EXPECT_FLOAT_EQ(info.length, c.length) << c.state << " at speed " << c.animatorSpeed;
        EXPECT_NEAR(info.normalizedTime, c.normalizedTime, 1e-4)
            << c.state << " at speed " << c.animatorSpeed;
    }
}

TEST_F(Animation, PlayFromANormalisedTimeSkipsWhatCameBefore) {
    Animator& door = Stage(doorController);
    // Starting at 0.5 must not make up for the events at 0 and 0.25. Six steps reach 0.6 and
    // thirty more reach 1.1, which passes the Poke at the loop's start but not the TakeInt at
    // 1.25.
    door.Play("Ticking", -1, 0.5f);
    engine.Step(6);
    EXPECT_NEAR(door.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6, 1e-4);
    EXPECT_NEAR(hero->localPosition.x, 6, 1e-3);
    EXPECT_TRUE(CallsOfProbe(0).empty()) << "the events before the start stay silent";
    engine.Step(30);
    EXPECT_EQ(CallsOfProbe(0), (Calls{"Poke"})) << "the next loop starts with its event";
}

TEST_F(Animation, CurvesDriveTransformWidgetsAndChildren) {
    WriteAsset("Test/Pose", "AnimationClip", R"(length: 1
curves:
  - {property: position.x, keys: [{time: 0, value: 0}, {time: 1, value: 10}]}
  - {property: position.y, stepped: true, keys: [{time: 0, value: 1}, {time: 0.5, value: 3}]}
  - {property: position.z, keys: [{time: 0.5, value: 2}]}
  - {path: Hat, property: scale.x, keys: [{time: 0, value: 1}, {time: 1, value: 3}]}
  - {path: Hat, property: scale.z, keys: [{time: 0, value: 4}, {time: 1, value: 0}]}
  - {property: rotation, keys: [{time: 0, value: 0}, {time: 1, value: 90}]}
  - {property: color.a, keys: [{time: 0, value: 1}, {time: 1, value: 0}]}
  - {path: Hat, property: color.g, keys: [{time: 0, value: 0}, {time: 1, value: 1}]}
  - {path: Spark, property: active, keys: [{time: 0, value: 1}, {time: 0.5, value: 0}]}
  - {property: picture, keys: [{time: 0, picture: Pictures/Calm}, {time: 0.5, picture: Pictures/Happy}]}
)");
    // The controller names no default state, so this also relies on its first state being the one
    // that plays.
    Stage("states: [{name: Pose, clip: Test/Pose}]\n");
    Image& face = *hero->GetComponent<Image>();
    GameObject& hat = *hero->Find("Hat");
    GameObject& spark = *hero->Find("Spark");
    struct Case {
        const char* what;
        std::function<float()> read;
        float quarter, threeQuarters, afterTheEnd;
    };
    // The three numbers are the values at 0.25 s, 0.75 s and 2 s. Rotation goes from 0 to 90, so a
    // quarter gives 22.5; the stepped position.y keeps 1 until its key at 0.5 and then jumps to 3.
    // Parts without a curve, such as scale.y and red, must keep the 1 they started with.
    Case cases[] = {
        {"position.x", [&] { return hero->localPosition.x; }, 2.5f, 7.5f, 10},
        {"stepped position.y", [&] { return hero->localPosition.y; }, 1, 3, 3},
        {"one key of position.z", [&] { return hero->localPosition.z; }, 2, 2, 2},
        {"scale.x of the hat", [&] { return hat.localScale.x; }, 1.5f, 2.5f, 3},
        {"scale.z of the hat", [&] { return hat.localScale.z; }, 3, 1, 0},
        {"scale.y of the hat is left alone", [&] { return hat.localScale.y; }, 1, 1, 1},
        {"rotation", [&] { return hero->localRotation; }, 22.5f, 67.5f, 90},
        {"alpha", [&] { return face.color.a; }, 0.75f, 0.25f, 0},
        {"red is left alone", [&] { return face.color.r; }, 1, 1, 1},
        {"green of the hat", [&] { return hat.GetComponent<Image>()->color.g; }, 0.25f, 0.75f, 1},
        {"spark active", [&] { return spark.activeSelf() ? 1.0f : 0.0f; }, 1, 0, 0},
        {"happy picture",
         [&] { return face.picture && face.picture->name() == "Happy" ? 1.0f : 0.0f; }, 0, 1, 1},
    };
    // The steps add up: 15 is 0.25 s, 30 more make 0.75 s, and 75 more make 2 s, twice the clip's
    // length, where the last keys must hold.
    engine.Step(15);
    for (auto& c : cases)
        EXPECT_NEAR(c.read(), c.quarter, 1e-3) << c.what << " at 0.25 s";
    EXPECT_TRUE(face.picture) << "the calm picture is set from the start";
    engine.Step(30);
    for (auto& c : cases)
        EXPECT_NEAR(c.read(), c.threeQuarters, 1e-3) << c.what << " at 0.75 s";
    engine.Step(75);
    for (auto& c : cases)
        EXPECT_NEAR(c.read(), c.afterTheEnd, 1e-3) << c.what << " after the end";
}

TEST_F(Animation, EventsCallTheirOperationOnEveryBehaviourThatHasIt) {
    Animator& door = Stage(doorController);
    door.Play("Calls");
    // 70 steps run past the one-second end, so each event has had its turn, including Poke at time
    // 0.
    engine.Step(70);
    // The calls are expected by event time, not in the order the clip lists them, and with each
    // argument turned into the type its operation takes. Both probes get the same list, since an
    // event reaches each behaviour that has the operation.
    Calls expected{"Poke", "int 7", "float 0.500000", "text hello there"};
    EXPECT_EQ(CallsOfProbe(0), expected);
    EXPECT_EQ(CallsOfProbe(1), expected);
    engine.Step(60);
    EXPECT_EQ(CallsOfProbe(0), expected) << "a clip that ended fires nothing more";
    EXPECT_FALSE(engine.Logged("Error"));
}

TEST_F(Animation, LoopingClipFiresItsEventsEachLoopWhateverTheFrameLength) {
    struct Case {
        double frame;
        int frames;
    };
    // 150 short frames make 2.5 s and 7 long ones about 2.33 s. Both pass the events at 0, 1 and 2
    // and at 0.25, 1.25 and 2.25, so three pairs are due. A long frame can cover two events at
    // once and must fire both, in order.
    Case cases[] = {{1 / 60.0, 150}, {1 / 3.0, 7}};
    for (auto& c : cases) {
        Animator& door = Stage(doorController);
        door.Play("Ticking");
        engine.Step(c.frames, c.frame);
        EXPECT_EQ(CallsOfProbe(0), (Calls{"Poke", "int 1", "Poke", "int 1", "Poke", "int 1"}))
            << "frames of " << c.frame << " s";
        EXPECT_NEAR(hero->localPosition.x, 10 * std::fmod(c.frame * c.frames, 1.0), 1e-3)
            << "frames of " << c.frame << " s";
    }
}

TEST_F(Animation, EventCanDriveItsOwnAnimator) {
    Animator& door = Stage(doorController);
    door.Play("Knocking");
    // The event that sets the trigger is at 0.1 s, the sixth step. Five steps stop short of it;
    // seven leave room for the event and for the transition that it allows.
    engine.Step(5);
    EXPECT_EQ(StateOf(door), "Knocking");
    engine.Step(2);
    EXPECT_EQ(StateOf(door), "Opening");
    // Here the event calls Play while the animator is still firing that state's events, so the
    // firing must cope with the state changing under it.
    door.Play("Hopping");
    engine.Step(10);
    EXPECT_EQ(StateOf(door), "Rest");
    EXPECT_TRUE(CallsOfProbe(0).empty()) << "the state left fires no more events";
}

TEST_F(Animation, SwitchedOffAnimatorHoldsStillAndStartsAfreshWhenOnAgain) {
    struct Case {
        const char* how;
        std::function<void(Animator&, bool)> set;
    };
    Case cases[] = {
        {"animator disabled", [](Animator& a, bool on) { a.SetEnabled(on); }},
        {"object deactivated", [](Animator& a, bool on) { a.gameObject()->SetActive(on); }},
    };
    for (auto& c : cases) {
        Animator& door = Stage(doorController);
        door.Play("Open");
        engine.Step(15);
        // A quarter of a second has been played, so time must stay at 0.25 and position.x at 2.5
        // for as long as the animator is off.
        c.set(door, false);
        engine.Step(15);
        EXPECT_NEAR(door.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25, 1e-4) << c.how;
        EXPECT_NEAR(hero->localPosition.x, 2.5, 1e-3) << c.how;
        // Switching on goes back to the default state at time 0 instead of resuming Open. One step
        // later the Closed clip has moved position.x to 10/60.
        c.set(door, true);
        engine.Step();
        EXPECT_EQ(StateOf(door), "Closed") << c.how;
        EXPECT_NEAR(hero->localPosition.x, 10 / 60.0, 1e-3) << c.how;
    }
}

TEST_F(Animation, AnimatorMadeInCodeTakesUpEachControllerItIsGiven) {
    WriteAsset("Test/Controller", "AnimatorController", doorController);
    WriteAsset("Test/Other", "AnimatorController", "states: [{name: Only}]\n");
    // This animator has no controller yet, and the step below must get through that state before
    // one is assigned.
    auto* animator = GameObject::Create("Puppet")->AddComponent<Animator>();
    engine.Step();
    animator->controller = Resources::Load<AnimatorController>("Test/Controller");
    engine.Step();
    EXPECT_EQ(StateOf(*animator), "Closed");
    // The trigger is set just before the controller is replaced by one that has neither that
    // parameter nor a Closed state. Nothing of the old controller may carry over: the next step
    // has to end in Only.
    animator->SetTrigger("Open");
    animator->controller = Resources::Load<AnimatorController>("Test/Other");
    engine.Step();
    EXPECT_EQ(StateOf(*animator), "Only");
}

TEST_F(Animation, ContentCallsPlayAndTriggers) {
    Animator& door = Stage(doorController);
    // Content reaches these methods by name with a single string, so Play has to work here without
    // its layer and start time.
    engine->types.Invoke(door, "Play", std::string("Open"));
    EXPECT_EQ(StateOf(door), "Open");
    // Set and reset without a step between them must leave nothing behind; the same trigger set
    // again below shows that the transition does work.
    engine->types.Invoke(door, "SetTrigger", std::string("Hit"));
    engine->types.Invoke(door, "ResetTrigger", std::string("Hit"));
    engine.Step();
    EXPECT_EQ(StateOf(door), "Open");
    engine->types.Invoke(door, "SetTrigger", std::string("Hit"));
    engine.Step();
    EXPECT_EQ(StateOf(door), "Hurt");
}

TEST_F(Animation, CallsNamingWhatDoesNotExistAreLoggedAndChangeNothing) {
    struct Case {
        std::function<void(Animator&)> call;
        const char* logged;
    };
    Case cases[] = {
        {[](Animator& a) { a.Play("Nowhere"); },
         "Play failed in Animator on Stage/Hero: no state 'Nowhere'"},
        {[](Animator& a) { a.Play("Open", 2); }, "no layer 2"},
        {[](Animator& a) { a.SetTrigger("Wish"); },
         "SetTrigger failed in Animator on Stage/Hero: no parameter 'Wish'"},
        {[](Animator& a) { a.ResetTrigger("Wish"); }, "no parameter 'Wish'"},
        {[](Animator& a) { a.SetTrigger("Happy"); }, "parameter 'Happy' is a bool"},
        {[](Animator& a) { a.SetBool("Open", true); }, "parameter 'Open' is a trigger"},
        {[](Animator& a) { EXPECT_FALSE(a.GetBool("Wish")); }, "no parameter 'Wish'"},
        {[](Animator& a) { a.GetCurrentAnimatorStateInfo(1); }, "no layer 1"},
    };
    for (auto& c : cases) {
        Animator& door = Stage(doorController);
        // Three steps before the call and one after it make 4/60, so a failed call that restarted
        // the state would show in the normalised time checked below.
        engine.Step(3);
        // Cleared so that the count below covers this call alone: one fault gives one line, and
        // the step that follows must not add another.
        engine.lines.clear();
        c.call(door);
        engine.Step();
        EXPECT_TRUE(engine.Logged(c.logged)) << c.logged;
        EXPECT_EQ(engine.lines.size(), 1u) << c.logged;
        EXPECT_EQ(StateOf(door), "Closed") << c.logged;
        EXPECT_NEAR(door.GetCurrentAnimatorStateInfo(0).normalizedTime, 4 / 60.0, 1e-4);
        EXPECT_FALSE(door.GetBool("Open") || door.GetBool("Happy")) << c.logged;
    }
}

TEST_F(Animation, ContentNamingWhatDoesNotExistIsLoggedAndLeftOut) {
    WriteAsset("Test/Faulty", "AnimationClip", R"(length: 1
loop: true
curves:
  - {path: Cape, property: position.x, keys: [{time: 0, value: 5}]}
  - {path: Plain, property: color.r, keys: [{time: 0, value: 0}]}
  - {path: Plain, property: picture, keys: [{time: 0, picture: Pictures/Calm}]}
  - {property: position.y, keys: [{time: 0, value: 0}, {time: 1, value: 10}]}
events:
  - {time: 0.1, operation: Dance}
  - {time: 0.2, operation: TakeInt, arg: seven}
  - {time: 0.3, operation: Poke, arg: 3}
  - {time: 0.4, operation: TakeFlag, arg: true}
)");
    // The trigger Open is set below, so the condition of the transition to Ghost holds and only
    // the missing state stops it. The last transition names an unknown parameter; it must be
    // dropped rather than taken as having no condition, or Closed would be left for Opening.
    Animator& animator = Stage(R"(parameters: [{name: Open, type: Trigger}]
states:
  - {name: Closed, clip: Test/Faulty}
  - {name: Opening}
transitions:
  - {from: Closed, to: Ghost, conditions: [{parameter: Open}]}
  - {from: Nowhere, to: Opening}
  - {from: Closed, to: Opening, conditions: [{parameter: Wish}]}
)");
    animator.SetTrigger("Open");
    // Half a second passes the last event at 0.4, so each bad event has been tried, and it brings
    // the good position.y curve from 0 to 5.
    engine.Step(30);
    const char* faults[] = {
        "Transition failed in Animator on Stage/Hero: no state 'Ghost'",
        "Transition failed in Animator on Stage/Hero: no state 'Nowhere'",
        "Transition failed in Animator on Stage/Hero: no parameter 'Wish'",
        "in Animator on Stage/Hero: no object at 'Cape'",
        "in Animator on Stage/Hero: no Graphic on 'Plain' for a colour curve",
        "in Animator on Stage/Hero: no Image on 'Plain' for a picture curve",
        ("Animation event failed in Animator on Stage/Hero: no behaviour here has an operation "
         "'Dance'"),
        "on Stage/Hero: TakeInt needs a whole number, but the event gives 'seven'",
        "on Stage/Hero: Poke takes no argument, but the event gives '3'",
        "on Stage/Hero: TakeFlag takes an argument of kind bool, which events cannot give",
    };
    for (const char* fault : faults)
        EXPECT_TRUE(engine.Logged(fault)) << fault;
    EXPECT_EQ(StateOf(animator), "Closed");
    EXPECT_TRUE(CallsOfProbe(0).empty());
    EXPECT_NEAR(hero->localPosition.y, 5, 1e-3) << "the good curve still plays";
    EXPECT_EQ(hero->localPosition.x, 0);
}

TEST_F(Animation, UnknownDefaultStateLeavesTheAnimatorIdle) {
    Animator& animator = Stage("defaultState: Limbo\nstates: [{name: Pose, clip: Test/Loop}]\n");
    engine.Step(10);
    EXPECT_TRUE(engine.Logged("Default state failed in Animator on Stage/Hero: no state 'Limbo'"));
    // Asking for the state must still give an answer when none is playing. Had Pose been used
    // instead of the missing default, ten steps of its clip would have moved position.x.
    EXPECT_FALSE(animator.GetCurrentAnimatorStateInfo(0).IsName("Pose"));
    EXPECT_EQ(hero->localPosition.x, 0);
}

} // namespace
