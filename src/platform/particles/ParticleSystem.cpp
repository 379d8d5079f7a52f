#include "platform/particles/ParticleSystem.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"
#include "platform/particles/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// A looping cycle shorter than this would fire its bursts many times a frame.
constexpr double shortestCycle = 0.05;

} // namespace

void ParticleSystem::Play() {
    if (emitting) return;
    emitting = true;
    cycleTime = 0;
    owed = 0;
}

void ParticleSystem::Stop() {
    emitting = false;
    for (Particle& particle : live)
        particle.fading = true;
}

void ParticleSystem::OnEnable() {
    engine().particles().Add(*this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    engine().particles().Remove(*this);
}

void ParticleSystem::Simulate(float seconds) {
    std::erase_if(live, [&](Particle& particle) { return !Age(particle, seconds); });
    if (emitting) Emit(seconds);
}

bool ParticleSystem::Age(Particle& particle, float seconds) const {
    float left = particle.remaining - seconds;
    if (left <= 0) return false;
    // Scaling by the share of life kept makes the alpha fall linearly to 0 at death.
    if (particle.fading) particle.color.a *= left / particle.remaining;
    particle.remaining = left;
    particle.velocity += gravity * seconds;
    particle.position += particle.velocity * seconds;
    return true;
}

void ParticleSystem::Emit(double seconds) {
    const double cycle = std::max<double>(duration, shortestCycle);
    const double rate = std::max(0.0f, rateOverTime);
    // The frame in stretches that each lie in one cycle; a particle emitted at some moment of
    // the frame is as old at its end as it would be had the frame been cut there.
    double from = cycleTime;
    double to = cycleTime + seconds;
    double stretchStart = 0;
    auto ageAt = [&](double moment) { return seconds - (stretchStart + moment - from); };
    for (;;) {
        double end = std::min(to, cycle);
        for (const Burst& burst : bursts)
            if (burst.time >= from && burst.time < end) Spawn(burst.count, ageAt(burst.time));
        if (rate > 0) {
            // The k-th particle is due when the owed fraction reaches k; a full system drops it.
            double total = owed + rate * (end - from);
            for (double k = 1; k <= total && particleCount() < maxParticles; ++k)
                Spawn(1, ageAt(from + (k - owed) / rate));
            owed = total - std::floor(total);
        }
        if (to < cycle) {
            cycleTime = to;
            return;
        }
        if (!loop) {
            emitting = false;
            return;
        }
        stretchStart += cycle - from;
        from = 0;
        to -= cycle;
    }
}

void ParticleSystem::Spawn(int count, double age) {
    Random& random = engine().random;
    Vec3 origin = gameObject()->position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        float angle = random.NextFloat() * 2 * std::numbers::pi_v<float>;
        Vec3 direction{std::cos(angle), std::sin(angle)};
        Particle particle{origin, direction * startSpeed, startSize, startColor, startLifetime};
        if (Age(particle, static_cast<float>(std::max(0.0, age)))) live.push_back(particle);
    }
}

void ParticleSystem::Burst::Describe(TypeInfo& type) {
    type.Field("time", &Burst::time);
    type.Field("count", &Burst::count);
}

void ParticleSystem::Describe(TypeInfo& type) {
    type.Field("duration", &ParticleSystem::duration);
    type.Field("loop", &ParticleSystem::loop);
    type.Field("playOnAwake", &ParticleSystem::playOnAwake);
    type.Field("rateOverTime", &ParticleSystem::rateOverTime);
    type.Field("bursts", &ParticleSystem::bursts);
    type.Field("startLifetime", &ParticleSystem::startLifetime);
    type.Field("startSpeed", &ParticleSystem::startSpeed);
    type.Field("startSize", &ParticleSystem::startSize);
    type.Field("startColor", &ParticleSystem::startColor);
    type.Field("gravity", &ParticleSystem::gravity);
    type.Field("maxParticles", &ParticleSystem::maxParticles);
    type.Operation("Play", &ParticleSystem::Play);
    type.Operation("Stop", &ParticleSystem::Stop);
}

} // namespace platform
