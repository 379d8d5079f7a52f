// Advances every enabled animator on an active object by each frame's game time.
#pragma once

#include <vector>

namespace platform {

class Animator;
class Engine;

class AnimationSystem {
public:
    explicit AnimationSystem(Engine& engine) : engine(engine) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Animate();

private:
    Engine& engine;
    // Removed animators leave holes until the end of the next pass, so that events may
    // switch any animator off while the pass runs. Each animator knows its place, so removal
    // does not search.
    std::vector<Animator*> animators;
};

} // namespace platform
