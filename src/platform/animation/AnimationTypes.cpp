/*
 * Enters the animation types in the engine's type registry, each under the text name given beside
 * it.
 */
#include "platform/animation/AnimationTypes.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"

namespace platform {

void RegisterAnimationTypes(Engine& engine) {
    engine.types.Register<Animator>("Animator");
    engine.types.Register<AnimatorController>("AnimatorController");
    engine.types.Register<AnimationClip>("AnimationClip");
}

} // namespace platform
