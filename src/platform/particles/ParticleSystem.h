// Emits particles from its object and moves them in world space, for a renderer to draw.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"

#include <vector>

namespace platform {

class ParticleSystem : public Behaviour {
public:
    struct Burst {
        float time = 0; // seconds into each cycle
        int count = 0;

        static void Describe(TypeInfo& type);
    };

    struct Particle {
        Vec3 position; // world space
        Vec3 velocity;
        float size = 1;
        Color color;
        float remaining = 0; // seconds of life left
        // Once the system stops, the alpha falls to 0 over the life that is left.
        bool fading = false;
    };

    // Seconds of one emission cycle; without loop the system emits for one cycle only.
    float duration = 5;
    bool loop = true;
    // Plays each time the system becomes enabled and active, the first time included.
    bool playOnAwake = true;
    float rateOverTime = 10; // particles per second
    std::vector<Burst> bursts;
    float startLifetime = 5;
    // World units per second, each particle in a random direction of the plane.
    float startSpeed = 5;
    float startSize = 1;
    Color startColor;
    Vec3 gravity; // world units per second squared
    int maxParticles = 1000;

    // Starts a cycle from its beginning, unless already emitting.
    void Play();
    // Emits no more; the live particles fade out and end over the life they have left.
    void Stop();
    void Clear() { live.clear(); }
    // True while emitting, and after a stop until the last particle has died.
    bool isPlaying() const { return emitting || !live.empty(); }
    int particleCount() const { return static_cast<int>(live.size()); }
    const std::vector<Particle>& particles() const { return live; }

    static void Describe(TypeInfo& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;
    // Ages and moves the live particles by that much game time, then emits.
    void Simulate(float seconds);
    // Moves the particle on; false once its life is over.
    bool Age(Particle& particle, float seconds) const;
    // Emits what the rate and the bursts owe over the next stretch; ends a cycle without loop.
    void Emit(double seconds);
    // New particles at the emitter, moved on by how long before the frame's end they left it.
    void Spawn(int count, double age);

    std::vector<Particle> live;
    bool emitting = false;
    double cycleTime = 0;
    // The fraction of a particle the rate has owed since the last one.
    double owed = 0;
};

} // namespace platform
