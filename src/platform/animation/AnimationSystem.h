// Advances every enabled animator on an active object by each frame's game time.
#pragma once

#include "platform/EngineSystem.h"

#include <cstddef>
#include <vector>

namespace platform {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Animate() override;

private:
    // Removed animators leave holes until the end of the pass, so events may switch any off.
    std::vector<Animator*> animators;
    std::size_t holes = 0;
};

} // namespace platform
