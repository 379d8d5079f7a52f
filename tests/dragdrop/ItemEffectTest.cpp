/*
 * Drives an item's table of effects through a small test scene and checks what becomes of the
 * objects it names. EffectScene builds that scene; the tests then request entries by index,
 * advance time in fixed frames and read back scale, alpha, active state or the log. Timed effects
 * progress as frames pass, whereas the by-amount fades move only when they are requested again, so
 * their tests repeat the call instead of stepping. The remaining tests cover requests that cannot
 * be carried out, which have to be logged, and the starting and stopping of particles and sounds.
 */
#include "dragdrop/ItemEffect.h"
#include "dragdrop/TargetCondition_FinishAfterPeriodOfTime.h"
#include "game/GameTypes.h"

#include "core/GameStatics.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "support/SceneBuilder.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::AudioClip;
using platform::AudioSource;
using platform::GameObject;
using platform::Image;
using platform::ParticleSystem;

namespace {

// Seconds become frames through this value: 0.1 s is 5 frames, 0.5 s is 25 and 1 s is 50. The
// frame counts below rest on it, so changing it means working them out again.
constexpr double fixedStep = 0.02;

using build::Component;
using build::Map;
using build::Value;
using Objects = std::vector<build::Object>;

// An effect table on "Fx" with the entries given, over "Star", an orange image with a child
// image "Glow". Frames last one fixed step each.
struct EffectScene {
    // The scene's roots are Fx followed by moreObjects. Effect paths such as Star/Glow start from
    // Fx, while a leading slash, as in /Target, reaches another root.
    explicit EffectScene(const std::vector<Value>& entries, const Objects& moreObjects = {}) {
        // The scene names its components as strings, so the game's types are registered before it
        // is loaded.
        RegisterGameTypes(engine->types);
        build::Object fxObject("Fx");
        fxObject.Add(Component("ItemEffect", {{"effects", entries}}))
            .Add(build::Object("Star")
                     .Add(Component("Image", {{"color", {1, 0.5, 0, 1}}}))
                     .Add(build::Object("Glow").Add(Component("Image"))));
        Objects objects = {fxObject};
        objects.insert(objects.end(), moreObjects.begin(), moreObjects.end());
        engine.LoadScene("Effects", build::SceneFile(objects));
        // These pointers are borrowed from the loaded scene and can be looked up only once it
        // exists.
        fx = GameObject::FindInScenes("Fx");
        star = fx->Find("Star");
        glow = star->Find("Glow");
        effects = fx->GetComponent<ItemEffect>();
    }
    void Step(int frames) { engine.Step(frames, fixedStep); }
    float Alpha(GameObject* object) const { return object->GetComponent<Image>()->color.a; }

    // Comes before the engine because members are built in this order and destroyed in reverse, so
    // the statics outlive the engine.
    GameStatics statics;
    TestEngine engine;
    GameObject* fx = nullptr;
    GameObject* star = nullptr;
    GameObject* glow = nullptr;
    ItemEffect* effects = nullptr;
};

// Samples an effect at chosen frames and compares it with a range. Where low and high are equal
// the value must be exact; wider ranges leave room for rounding or for a step more or less.
TEST(TimedEffects, WaitTheirDelayThenChangeOneStepPerFixedStep) {
    enum class Measure { ScaleX, Alpha };
    struct Probe {
        int frames; // after the request
        float low, high;
    };
    struct Case {
        const char* what;
        Map entry;
        Measure measure;
        float start;
        std::vector<Probe> probes;
    };
    // Expected values follow from step length over duration. The scale in of 0.2 s gains 0.02 /
    // 0.2 = 0.1 per frame, so it stands near 0.5 after 5. The delayed fade waits 25 frames and
    // then gains 0.02 per frame, so frame 66 lies about 41 steps in, near 0.82. Scales must end
    // exactly on 0 or 1, but the longer fades may pass their end by a step: 1.03 leaves room for
    // 1.02, and -0.04 for one more step of the 0.5 s fade out.
    const std::vector<Case> cases = {
        {"a scale in of duration 0 completes in one step",
         Map{{"effectType", "ScaleIn"}, {"effectObject", "Star"}},
         Measure::ScaleX,
         0,
         {{0, 0, 0}, {1, 1, 1}, {3, 1, 1}}},
        {"a scale in of 0.2 s grows a tenth per step, then is set to full size",
         Map{{"effectType", "ScaleIn"}, {"effectObject", "Star"}, {"duration", 0.2}},
         Measure::ScaleX,
         0,
         {{1, 0.09f, 0.11f}, {5, 0.49f, 0.51f}, {12, 1, 1}}},
        {"a scale in from 0.9 or more is set to full size right after the delay",
         Map{{"effectType", "ScaleIn"}, {"effectObject", "Star"}, {"duration", 1}, {"delay", 0.1}},
         Measure::ScaleX,
         0.95f,
         {{4, 0.95f, 0.95f}, {7, 1, 1}}},
        {"a scale out of 0.1 s ends at nothing",
         Map{{"effectType", "ScaleOut"}, {"effectObject", "Star"}, {"duration", 0.1}},
         Measure::ScaleX,
         1,
         {{1, 0.79f, 0.81f}, {6, 0, 0}}},
        {"a fade in of 1 s after 0.5 s turns transparent at once and is full 50 steps later",
         Map{{"effectType", "FadeIn"}, {"effectObject", "Star"}, {"duration", 1}, {"delay", 0.5}},
         Measure::Alpha,
         1,
         {{0, 0, 0}, {24, 0, 0}, {66, 0.7f, 0.95f}, {78, 1, 1.03f}}},
        {"a fade out of 0.5 s",
         Map{{"effectType", "FadeOut"}, {"effectObject", "Star"}, {"duration", 0.5}},
         Measure::Alpha,
         1,
         {{1, 0.95f, 0.97f}, {30, -0.04f, 0}}},
        {"a fade out of duration 0 completes in one step",
         Map{{"effectType", "FadeOut"}, {"effectObject", "Star"}},
         Measure::Alpha,
         1,
         {{1, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectScene scene({c.entry});
        if (c.measure == Measure::ScaleX)
            scene.star->localScale = {c.start, c.start, 1};
        else
            scene.star->GetComponent<Image>()->color.a = c.start;
        // Requested before any frame has run, so a probe at frame 0 sees what the request does by
        // itself: the delayed fade in has already taken alpha from 1 to 0.
        scene.effects->ExecuteEffect(0);
        int elapsed = 0;
        for (const Probe& probe : c.probes) {
            // Probe frames count from the request, so only the difference is stepped: probes at 1,
            // 5 and 12 run 1, 4 and 7 frames. The probes of a case must therefore be in ascending
            // order.
            scene.Step(probe.frames - elapsed);
            elapsed = probe.frames;
            float value =
                c.measure == Measure::ScaleX ? scene.star->localScale.x : scene.Alpha(scene.star);
            EXPECT_GE(value, probe.low) << "after " << probe.frames << " frames";
            EXPECT_LE(value, probe.high) << "after " << probe.frames << " frames";
        }
    }
}

TEST(TimedEffects, AFadeInShowsItsHiddenImagesAtOnceKeepingTheirColour) {
    EffectScene scene(
        {Map{{"effectType", "FadeIn"}, {"effectObject", "Star"}, {"duration", 1}, {"delay", 0.5}}});
    // Glow is hidden in two ways, by its inactive object and by its disabled image, and the fade
    // in has to undo both. The checks come before any frame, while the delay is still running.
    scene.glow->SetActive(false);
    scene.glow->GetComponent<Image>()->SetEnabled(false);
    scene.effects->ExecuteEffect(0);
    EXPECT_TRUE(scene.glow->activeInHierarchy());
    EXPECT_TRUE(scene.glow->GetComponent<Image>()->enabled());
    EXPECT_EQ(scene.Alpha(scene.glow), 0);
    // The delay takes 25 frames and the fade 50, which leaves 5 to spare.
    scene.Step(80);
    // Star was built orange, so a fade that wrote white with a new alpha would show up in green.
    auto color = scene.star->GetComponent<Image>()->color;
    EXPECT_EQ(color.r, 1);
    EXPECT_EQ(color.g, 0.5f);
    EXPECT_GE(scene.Alpha(scene.glow), 1) << "every image fades with the first";
}

// Both delays of 0.2 s take 10 frames, so the checks at 8 and 12 frames lie on either side.
// activeSelf is read because Glow sits under Star: once Star is hidden, Glow cannot be active in
// the hierarchy, whatever its own state.
TEST(TimedEffects, ShowingAndHidingWaitForTheDelay) {
    EffectScene scene(
        {Map{{"effectType", "DisableObject"}, {"effectObject", "Star"}, {"delay", 0.2}},
         Map{{"effectType", "EnableObject"}, {"effectObject", "Star/Glow"}, {"delay", 0.2}}});
    scene.glow->SetActive(false);
    scene.effects->ExecuteAllEffects();
    scene.Step(8);
    EXPECT_TRUE(scene.star->activeSelf());
    EXPECT_FALSE(scene.glow->activeSelf());
    scene.Step(4);
    EXPECT_FALSE(scene.star->activeSelf());
    EXPECT_TRUE(scene.glow->activeSelf());
}

TEST(TimedEffects, PlayingAnEntryAgainStartsItOver) {
    EffectScene scene({Map{{"effectType", "FadeIn"}, {"effectObject", "Star"}, {"duration", 1}}});
    scene.effects->ExecuteEffect(0);
    scene.Step(20);
    ASSERT_GT(scene.Alpha(scene.star), 0.3f);
    // The first run has reached about 20 x 0.02 = 0.4 by now. After the reset to 0, 10 more frames
    // bring alpha to 0.2; with the first run still adding as well it would be near 0.4. The
    // tolerance is about one step.
    scene.effects->ExecuteEffect(0);
    EXPECT_EQ(scene.Alpha(scene.star), 0);
    scene.Step(10);
    EXPECT_NEAR(scene.Alpha(scene.star), 0.2f, 0.021f) << "the earlier run no longer adds";
}

TEST(TimedEffects, EntriesOfOneKindPlayOnSeparateComponents) {
    EffectScene scene(
        {Map{{"effectType", "ScaleOut"}, {"effectObject", "Star"}, {"duration", 0.2}},
         Map{{"effectType", "ScaleOut"}, {"effectObject", "Star/Glow"}, {"duration", 0.4}}});
    scene.effects->ExecuteEffect(0);
    scene.Step(4);
    // Entry 1 starts when entry 0 has done about 4 of its 10 steps, so the two overlap. If the
    // second request took over the first one's component, Star would stop part way. The 25 frames
    // cover the 20 that Glow needs.
    scene.effects->ExecuteEffect(1);
    scene.Step(25);
    EXPECT_EQ(scene.star->localScale.x, 0);
    EXPECT_EQ(scene.glow->localScale.x, 0);
}

// With no effectObject given, the effect scales Fx itself, and the entry refers to Fx afterwards.
// No duration is given either, so one step completes it.
TEST(TimedEffects, AnEntryWithoutObjectActsOnItsOwnAndKeepsIt) {
    EffectScene scene({Map{{"effectType", "ScaleOut"}}});
    scene.effects->ExecuteEffect(0);
    scene.Step(2);
    EXPECT_EQ(scene.fx->localScale.x, 0);
    EXPECT_EQ(scene.effects->effects[0].effectObject.Get(), scene.fx);
}

TEST(ByAmountFades, StepOncePerCall) {
    struct Case {
        const char* what;
        Map entry;
        float start;
        // Alpha after each call; a negative value means the images' objects are hidden.
        std::vector<float> afterCall;
    };
    // The fade in starts at alpha 1 and yet gives 0.5 after the first call, so that call counts
    // from 0 and not from the alpha it finds. The fade out takes four calls of 0.25 to reach 0,
    // and the fifth is the one that hides the objects.
    const std::vector<Case> cases = {
        {"a fade in without a period target steps by normalizedValue and stops at full",
         Map{{"effectType", "FadeInByAmount"}, {"effectObject", "Star"}, {"normalizedValue", 0.5}},
         1,
         {0.5f, 1, 1}},
        {"a fade out hides its images once they are transparent, on every further call",
         Map{{"effectType", "FadeOutByAmount"},
             {"effectObject", "Star"},
             {"normalizedValue", 0.25}},
         1,
         {0.75f, 0.5f, 0.25f, 0, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectScene scene({c.entry});
        scene.star->GetComponent<Image>()->color.a = c.start;
        for (size_t call = 0; call < c.afterCall.size(); ++call) {
            scene.effects->ExecuteEffect(0);
            bool hidden = c.afterCall[call] < 0;
            EXPECT_EQ(scene.star->activeSelf(), !hidden) << "call " << call + 1;
            // Glow's own flag is checked because hiding Star alone would leave it set.
            EXPECT_EQ(scene.glow->activeSelf(), !hidden) << "call " << call + 1;
            if (!hidden) {
                EXPECT_FLOAT_EQ(scene.Alpha(scene.star), c.afterCall[call]);
            }
        }
    }
}

// Target's event calls ExecuteEffect(0) on Fx, whose entry in turn fades the image under Target.
// The step here comes from the period, 0.02 / 1, and not from normalizedValue, with which two
// calls would have been enough.
TEST(ByAmountFades, AFadeFedByAPeriodTargetCompletesWithItsTimer) {
    build::Object stay("Target");
    stay.Add(Component("BoxCollider2D"))
        .Add(Component(
            "TargetCondition_FinishAfterPeriodOfTime",
            {{"effectTriggerEnum", "OnTargetStay"},
             {"periodOfTime", 1},
             {"event_targetCondition",
              {Map{{"target", "/Fx"}, {"call", "ItemEffect.ExecuteEffect"}, {"arg", 0}}}}}))
        .Add(build::Object("Leaf").Add(Component("Image")));
    EffectScene scene({Map{{"effectType", "FadeInByAmount"},
                           {"effectObject", "/Target"},
                           {"normalizedValue", 0.5}}},
                      {stay});
    scene.Step(1);
    auto* target =
        GameObject::FindInScenes("Target")->GetComponent<TargetCondition_FinishAfterPeriodOfTime>();
    auto* leaf = GameObject::FindInScenes("Target/Leaf");
    // No frame passes between these calls, so the calls alone make the 25 x 0.02 = 0.5.
    for (int call = 0; call < 25; ++call)
        target->TargetCondition(nullptr);
    EXPECT_NEAR(scene.Alpha(leaf), 0.5f, 1e-4f) << "0.02 s of a 1 s period per step";
    // By call 51 alpha has reached full while the target is still not done; call 52 completes it.
    for (int call = 25; call < 51; ++call)
        target->TargetCondition(nullptr);
    EXPECT_GE(scene.Alpha(leaf), 1);
    EXPECT_FALSE(target->targetDone);
    target->TargetCondition(nullptr);
    EXPECT_TRUE(target->targetDone);
}

TEST(EffectFaults, AreLoggedAndChangeNothingElse) {
    struct Case {
        const char* what;
        Map entry;
        int index;
        // Matched as part of a log line: the animation's text ends at its colon and leaves what
        // follows open.
        std::string logged;
        // True for the one case whose effect activates its object although it fails.
        bool animates = false;
    };
    const std::vector<Case> cases = {
        {"an index past the table", Map{{"effectType", "ScaleOut"}, {"effectObject", "Star"}}, 5,
         "There is no effect at index of: 5"},
        {"a kind past the effect table", Map{{"effectType", 42}, {"effectObject", "Star"}}, 0,
         "entry 0 names effect kind 42, which has no effect class"},
        {"particles on an object without a particle system",
         Map{{"effectType", "PlayStopParticle"}, {"effectObject", "Star"}, {"boolValue", true}}, 0,
         "Effect_PlayStopParticle: there is no particle system on Fx/Star"},
        {"a sound without a sound manager",
         Map{{"effectType", "PlayStopSound"}, {"audioName", "Pop"}, {"boolValue", true}}, 0,
         "SoundManager Instance is missing. Playing sound: Pop"},
        {"an animation without an animator",
         Map{{"effectType", "PlayAnimation"}, {"effectObject", "Star"}, {"stringValue", "Pour"}}, 0,
         "Effect_PlayAnimation caught exeption: ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectScene scene({c.entry});
        // Star starts hidden so that an effect that shows it is noticed. The 3 frames would also
        // be enough for a scale out without duration to reach 0, which the last check rules out.
        scene.star->SetActive(false);
        scene.effects->ExecuteEffect(c.index);
        scene.Step(3);
        EXPECT_TRUE(scene.engine.Logged(c.logged));
        EXPECT_EQ(scene.star->activeSelf(), c.animates) << "only the animation shows its object";
        EXPECT_EQ(scene.star->localScale.x, 1);
    }
}

// Builds its own scene because EffectScene loads Fx active, and this case needs an object that has
// never been so.
TEST(EffectFaults, AnObjectNeverActiveSkipsItsEffectsUntilItIsShown) {
    GameStatics statics;
    TestEngine engine;
    RegisterGameTypes(engine->types);
    engine.LoadScene(
        "Effects",
        build::SceneFile(
            {build::Object("Fx", {{"active", false}})
                 .Add(Component("ItemEffect", {{"effects", {Map{{"effectType", "ScaleOut"}}}}}))}));
    GameObject* fx = GameObject::FindInScenes("Fx", true);
    auto* effects = fx->GetComponent<ItemEffect>();
    effects->ExecuteEffect(0);
    effects->ExecuteAllEffects();
    EXPECT_TRUE(engine.Logged("ItemEffect on Fx: effect 0 asked for before the object was ever "
                              "active; skipped"));
    // No frame runs between activation and the request, so becoming active is by itself enough for
    // the effect to be accepted.
    fx->SetActive(true);
    effects->ExecuteEffect(0);
    engine.Step(2, fixedStep);
    EXPECT_EQ(fx->localScale.x, 0);
}

TEST(PlayStopEffects, StartAndStopParticlesAndNamedSounds) {
    auto sound = [](const char* name, bool play) {
        return Map{{"effectType", "PlayStopSound"}, {"audioName", name}, {"boolValue", play}};
    };
    auto particle = [](bool play) {
        return Map{
            {"effectType", "PlayStopParticle"}, {"effectObject", "Star"}, {"boolValue", play}};
    };
    // Sounds are looked up by the name of an object under the manager, so Pop is found, while Rake
    // has no such child.
    build::Object sounds("Sounds");
    sounds.Add(Component("SoundManager"))
        .Add(build::Object("Pop").Add(Component("AudioSource", {{"playOnAwake", false}})));
    // Entries 0 and 1 start and stop the particles, 2 and 3 do the same for Pop, and 4 asks for
    // Rake.
    EffectScene scene({particle(true), particle(false), sound("Pop", true), sound("Pop", false),
                       sound("Rake", true)},
                      {sounds});
    // The system sits on Glow although the entries name Star, so the effect has to find it below
    // Star. It is also stopped by hand, so that playing later can be put down to the effect.
    auto* particles = scene.glow->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    particles->Stop();
    // The clip lasts 1 s, far longer than the two frames run here, so Pop falls silent because of
    // its stop entry and not by reaching its end.
    AudioClip clip;
    clip.length = 1;
    auto* pop = GameObject::FindInScenes("Sounds/Pop")->GetComponent<AudioSource>();
    pop->clip = &clip;

    scene.effects->ExecuteEffect(0);
    scene.effects->ExecuteEffect(2);
    scene.Step(1);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_TRUE(pop->isPlaying());
    scene.effects->ExecuteEffect(1);
    scene.effects->ExecuteEffect(3);
    scene.effects->ExecuteEffect(4);
    scene.Step(1);
    EXPECT_FALSE(pop->isPlaying());
    EXPECT_TRUE(scene.engine.Logged("Missing audio in sound manager: Rake"));
    // Cleared before the check so that particles still alive after the stop cannot affect it.
    particles->Clear();
    EXPECT_FALSE(particles->isPlaying());
}

} // namespace
