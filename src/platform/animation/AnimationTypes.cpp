#include "platform/animation/AnimationTypes.h"

#include "platform/Engine.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"

namespace platform {

void RegisterAnimationTypes(Engine& engine) {
    engine.types.Register<Animator>("Animator");
    engine.types.Register<AnimatorController>("AnimatorController");
    engine.types.Register<AnimationClip>("AnimationClip");
    // Made now, so that an animator first switched on by a system's own pass (a click, say)
    // does not add a system while the engine walks through them.
    engine.System<AnimationSystem>();
}

} // namespace platform
