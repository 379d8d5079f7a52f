/*
 * Steps each enabled particle system by the engine clock's frame time, every one under its own
 * guard. A system adds itself when it is enabled and takes itself out when disabled.
 */
#include "platform/particles/ParticleSimulation.h"

#include "platform/Engine.h"
#include "platform/objects/Guard.h"
#include "platform/particles/ParticleSystem.h"

namespace platform {

void ParticleSimulation::Animate() {
    auto seconds = static_cast<float>(engine.clock.DeltaTime());
    for (ParticleSystem* system : enabled)
        Guarded(system, "Particles", [&] { system->Simulate(seconds); });
}

void ParticleSimulation::Add(ParticleSystem& system) {
    enabled.push_back(&system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    std::erase(enabled, &system);
}

} // namespace platform
