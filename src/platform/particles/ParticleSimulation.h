// Moves every enabled particle system on by the frame's game time, in the animation pass.
#pragma once

#include <vector>

namespace platform {

class Engine;
class ParticleSystem;

class ParticleSimulation {
public:
    explicit ParticleSimulation(Engine& engine) : engine(engine) {}

    void Animate();
    // The enabled systems, in the order they were enabled, for drawing.
    const std::vector<ParticleSystem*>& emitters() const { return enabled; }

private:
    friend class ParticleSystem;
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    Engine& engine;
    std::vector<ParticleSystem*> enabled;
};

} // namespace platform
