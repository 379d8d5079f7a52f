/*
 * Runs particle emitters for a set number of frames and checks how many particles live, where they
 * are and how they look. Emitter builds a system on an inactive object, lets the test set it up
 * and only then activates it, so playing begins with the final settings. Time passes through
 * engine steps of 1/60 s, which Frames works out from seconds. Rates and bursts are chosen so that
 * the counts can be worked out by hand, and the loops over cases destroy each emitter and step
 * once before the next.
 */
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/time/Time.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using platform::GameObject;
using platform::ParticleSystem;

namespace {

// Rounds to the nearest frame, since a product a hair under a whole number would lose a frame if
// merely cut off. 0.24 s gives 14.4 and so 14 frames.
constexpr int Frames(double seconds) {
    return static_cast<int>(seconds * 60 + 0.5);
}

class Particles : public ::testing::Test {
protected:
    // A quiet emitter with long-lived particles; each test sets what it looks at.
    ParticleSystem& Emitter(const std::function<void(ParticleSystem&)>& setUp) {
        GameObject* object = GameObject::Create("Sparkles");
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        // Ten seconds of life and of cycle outlast the runs here, so unless a test changes them
        // nothing dies, nothing repeats and the rate adds nothing.
        system->rateOverTime = 0;
        system->startLifetime = 10;
        system->duration = 10;
        setUp(*system);
        object->SetActive(true);
        return *system;
    }

    TestEngine engine;
};

TEST_F(Particles, EmissionFollowsRateBurstsAndCycles) {
    using Burst = ParticleSystem::Burst;
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> setUp;
        double seconds;
        int count;
        bool emitting;
    };
    // Counts follow from rate times time plus the bursts due. Ten a second for half a second gives
    // 5; bursts of 5 at 0 and 3 at 0.5 s give 5 after a quarter second and 8 after one.
    Case cases[] = {
        {"rate, half a second", [](ParticleSystem& s) { s.rateOverTime = 10; }, 0.5, 5, true},
        {"rate, a second", [](ParticleSystem& s) { s.rateOverTime = 10; }, 1, 10, true},
        {"bursts so far",
         [](ParticleSystem& s) {
             s.bursts = {Burst{0, 5}, Burst{0.5f, 3}};
         },
         0.25, 5, true},
        {"bursts all",
         [](ParticleSystem& s) {
             s.bursts = {Burst{0, 5}, Burst{0.5f, 3}};
         },
         1, 8, true},
        {"bursts each cycle",
         [](ParticleSystem& s) {
             s.duration = 0.5f;
             // Cycles begin at 0, 0.5 and 1 s, so 1.1 s sees three bursts of four.
             s.bursts = {Burst{0, 4}};
         },
         1.1, 12, true},
        {"a cycle of no duration is kept a few frames long",
         [](ParticleSystem& s) {
             // 0.24 s is 14 frames. Five bursts in them mean that a new cycle begins about every
             // third frame.
             s.duration = 0;
             s.bursts = {Burst{0, 1}};
         },
         0.24, 5, true},
        {"one cycle without loop",
         [](ParticleSystem& s) {
             // Half a second at ten a second gives 5, the burst adds 2, and the remaining 1.5 s
             // add none.
             s.loop = false;
             s.duration = 0.5f;
             s.rateOverTime = 10;
             s.bursts = {Burst{0, 2}};
         },
         2, 7, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = Emitter(c.setUp);
        engine.Step(Frames(c.seconds));
        EXPECT_EQ(system.particleCount(), c.count);
        // Holds for the case without a loop too, because live particles count as playing after
        // emission has ended.
        EXPECT_TRUE(system.isPlaying());
        system.Stop();
        system.Play();
        EXPECT_EQ(system.particleCount(), c.count) << "starting again keeps the live particles";
        system.Clear();
        GameObject::Destroy(system.gameObject());
        engine.Step();
    }
}

TEST_F(Particles, MaxParticlesCapsEmissionUntilSomeDie) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> setUp;
    };
    Case cases[] = {
        {"burst",
         [](ParticleSystem& s) {
             s.bursts = {{0, 50}};
         }},
        {"rate", [](ParticleSystem& s) { s.rateOverTime = 600; }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = Emitter([&](ParticleSystem& s) {
            c.setUp(s);
            // At 600 a second ten leave each frame, so the rate case reaches the cap of 20 in two
            // frames; the burst of 50 is cut to it at once.
            s.maxParticles = 20;
            s.startLifetime = 0.5f;
            s.duration = 0.4f;
        });
        engine.Step(Frames(0.3));
        EXPECT_EQ(system.particleCount(), 20);
        // 0.8 s have passed after this. The first twenty lived 0.5 s and are gone, so the twenty
        // counted now were emitted since.
        engine.Step(Frames(0.5));
        EXPECT_EQ(system.particleCount(), 20) << "the next cycle refills what died";
        GameObject::Destroy(system.gameObject());
        engine.Step();
    }
}

// Stop ends emission and lets alpha run down to zero over each particle's remaining life. The
// oldest left at 0 s with a life of 1 s, so at the stop it has 0.5 s left; 0.25 s later its alpha
// is 0.8 times a half, 0.4. One emitted just before the stop has lost only a quarter and is at
// about 0.6.
TEST_F(Particles, StoppedParticlesFadeOutOverTheLifeTheyHaveLeft) {
    ParticleSystem& system = Emitter([](ParticleSystem& s) {
        s.bursts = {{0, 10}};
        s.rateOverTime = 20;
        s.startLifetime = 1;
        s.startColor = {1, 0.5f, 0, 0.8f};
    });
    engine.Step(Frames(0.5));
    system.Stop();
    const int atStop = system.particleCount();
    EXPECT_GT(atStop, 10);
    EXPECT_EQ(system.particles().front().color.a, 0.8f);

    engine.Step(Frames(0.25));
    EXPECT_LE(system.particleCount(), atStop) << "a stopped system emits no more";
    const ParticleSystem::Particle& oldest = system.particles().front();
    EXPECT_NEAR(oldest.color.a, 0.4f, 1e-3) << "half of its remaining life gone";
    EXPECT_EQ(oldest.color.g, 0.5f);
    for (auto& particle : system.particles())
        EXPECT_LT(particle.color.a, 0.8f);
    EXPECT_TRUE(system.isPlaying()) << "playing until the last particle has died";

    // The youngest left by 0.5 s and ends by 1.5 s; this brings the clock to 1.55 s.
    engine.Step(Frames(0.8));
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, ClearRemovesTheLiveParticlesButNotTheEmission) {
    ParticleSystem& system = Emitter([](ParticleSystem& s) { s.rateOverTime = 10; });
    engine.Step(Frames(0.5));
    system.Clear();
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_TRUE(system.isPlaying());
    engine.Step(Frames(0.5));
    EXPECT_EQ(system.particleCount(), 5);
    system.Stop();
    system.Clear();
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, PlayingAgainWhileEmittingKeepsTheCycleGoing) {
    ParticleSystem& system = Emitter([](ParticleSystem& s) { s.bursts = {{0, 5}}; });
    // If Play restarted a running cycle, the burst at time 0 would fire again each frame and leave
    // up to 50 particles.
    for (int frame = 0; frame < 10; ++frame) {
        system.Play();
        engine.Step();
    }
    EXPECT_EQ(system.particleCount(), 5);
}

TEST_F(Particles, ParticlesLeavingMidFrameAreAsOldAsTheMomentTheyLeft) {
    struct Case {
        const char* name;
        std::function<void(ParticleSystem&)> setUp;
        int frames;
        std::vector<float> distances; // from the emitter, in order
    };
    // A stream of 600 a second sends one particle each 1/600 s, in which it covers 0.1 units. The
    // tenth leaves as the frame ends and is at 0, while the first has had 0.9 of a frame.
    Case cases[] = {
        {"a stream of ten a frame",
         [](ParticleSystem& s) { s.rateOverTime = 600; },
         1,
         {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f}},
        {"a burst of a cycle that began mid-frame",
         [](ParticleSystem& s) {
             // 0.11 s is 6.6 frames. After seven, the second cycle's particle is 0.4 of a frame
             // old and the first one's is seven frames old.
             s.duration = 0.11f;
             s.bursts = {{0, 1}};
         },
         7,
         {0.4f, 7}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleSystem& system = Emitter([&](ParticleSystem& s) {
            c.setUp(s);
            s.startSpeed = 60; // a unit a frame
        });
        engine.Step(c.frames);
        std::vector<float> distances;
        for (auto& particle : system.particles())
            distances.push_back(particle.position.Length());
        std::sort(distances.begin(), distances.end());
        ASSERT_EQ(distances.size(), c.distances.size());
        for (size_t i = 0; i < distances.size(); ++i)
            EXPECT_NEAR(distances[i], c.distances[i], 1e-3) << i;
        GameObject::Destroy(system.gameObject());
        engine.Step();
    }
}

TEST_F(Particles, ParticlesLiveInWorldSpaceFromWhereTheyWereEmitted) {
    GameObject* cauldron = GameObject::Create("Cauldron");
    cauldron->localPosition = {3, 1, 0};
    ParticleSystem& system = Emitter([](ParticleSystem& s) {
        s.bursts = {{0, 8}};
        s.startSpeed = 0;
        s.gravity = {0, -10, 0};
    });
    // Done before the first step, so that the burst leaves from the cauldron. With false the local
    // position is kept, which puts the emitter at 3, 1 rather than leaving it at the origin.
    system.gameObject()->SetParent(cauldron, false);
    engine.Step();
    cauldron->localPosition = {-5, -5, 0};
    // One frame has already run, so this makes 30: half a second at -10 gives a speed of -5.
    engine.Step(Frames(0.5) - 1);
    ASSERT_EQ(system.particleCount(), 8);
    for (auto& particle : system.particles()) {
        EXPECT_FLOAT_EQ(particle.position.x, 3);
        EXPECT_LT(particle.position.y, 1);
        EXPECT_NEAR(particle.velocity.y, -5, 1e-3) << "half a second of gravity";
    }
    platform::Vec3 before = system.particles().front().position;
    platform::Time::SetTimeScale(0);
    engine.Step(10);
    EXPECT_EQ(system.particles().front().position, before) << "particles move in game time";
}

TEST_F(Particles, ParticlesLeaveFromWhereAnAnimatorHasJustMovedTheEmitter) {
    engine.WriteFile("resources/Animations/Aside.yaml", R"(version: 1
asset:
  type: AnimationClip
  length: 1
  curves:
    - {property: position.x, keys: [{time: 0, value: 6}]}
)");
    engine.WriteFile("resources/Animations/Wand.yaml", R"(version: 1
asset:
  type: AnimatorController
  states:
    - {name: Aside, clip: Animations/Aside}
)");
    engine.LoadScene("Stage", R"(version: 1
objects:
  - name: Wand
    components:
      - {type: Animator, controller: Animations/Wand}
      - {type: ParticleSystem, rateOverTime: 0, startSpeed: 0, bursts: [{time: 0, count: 1}]}
)");
    // This one frame must run the animator before the emission, otherwise the burst would leave
    // from x 0.
    engine.Step();
    auto* system = GameObject::FindInScenes("Wand")->GetComponent<ParticleSystem>();
    ASSERT_EQ(system->particleCount(), 1);
    EXPECT_EQ(system->particles().front().position.x, 6);
}

TEST_F(Particles, DirectionsComeFromTheEnginesSeededRandom) {
    auto run = [] {
        // Hides the fixture's engine. Each run gets a new one, so its random sequence begins again
        // and both runs must agree exactly.
        TestEngine engine;
        GameObject::Create("Sparkles")->AddComponent<ParticleSystem>();
        engine.Step(Frames(0.5));
        auto& system = *engine->particles().emitters().front();
        std::vector<platform::Vec3> positions;
        for (auto& particle : system.particles()) {
            EXPECT_NEAR(particle.velocity.Length(), system.startSpeed, 1e-4);
            positions.push_back(particle.position);
        }
        return positions;
    };
    std::vector<platform::Vec3> first = run();
    EXPECT_EQ(first.size(), 5u);
    EXPECT_NE(first.front(), first.back());
    EXPECT_EQ(run(), first);
}

TEST_F(Particles, ContentSetsTheEmitterAndCallsItsOperations) {
    engine.LoadScene("Lab", R"(version: 1
objects:
  - name: Lab
    children:
      - name: Smoke
        transform: {position: [1, 2]}
        components:
          - type: ParticleSystem
            playOnAwake: false
            loop: false
            duration: 1
            rateOverTime: 0
            bursts: [{time: 0, count: 3}]
            startLifetime: 2
            startSpeed: 0
            startSize: 0.25
            startColor: "#FF000080"
            gravity: [0, -2]
            maxParticles: 2
)");
    auto* system = GameObject::FindInScenes("Lab/Smoke")->GetComponent<ParticleSystem>();
    engine.Step();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(engine->types.Invoke(*system, "Play"));
    engine.Step();
    ASSERT_EQ(system->particleCount(), 2);
    const ParticleSystem::Particle& particle = system->particles().front();
    EXPECT_EQ(particle.position.x, 1);
    EXPECT_LT(particle.position.y, 2) << "gravity from content";
    EXPECT_EQ(particle.size, 0.25f);
    // The last two hex digits of the colour are alpha: 0x80 is 128 of 255.
    EXPECT_NEAR(particle.color.a, 128 / 255.0f, 1e-6);
    EXPECT_TRUE(engine->types.Invoke(*system, "Stop"));
    // Both particles live 2 s and are one frame old at the stop, so two more seconds outlast them.
    engine.Step(Frames(2));
    EXPECT_FALSE(system->isPlaying());
}

} // namespace
