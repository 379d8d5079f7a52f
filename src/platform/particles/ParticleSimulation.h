// Moves every enabled particle system on by the frame's game time, in the animation pass.
#pragma once

#include "platform/EngineSystem.h"

#include <vector>

namespace platform {

class ParticleSystem;

class ParticleSimulation : public EngineSystem {
public:
    void Animate() override;
    // The enabled systems, in the order they were enabled, for drawing.
    const std::vector<ParticleSystem*>& emitters() const { return enabled; }

private:
    friend class ParticleSystem;
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    std::vector<ParticleSystem*> enabled;
};

} // namespace platform
