// Advances every enabled animator on an active object by each frame's game time.
#pragma once

#include "platform/EngineSystem.h"

#include <vector>

namespace platform {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Animate() override;

private:
    // Removed animators leave holes until the end of the next pass, so that events may
    // switch any animator off while the pass runs.
    std::vector<Animator*> animators;
};

} // namespace platform
