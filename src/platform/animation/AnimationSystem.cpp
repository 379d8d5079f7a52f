#include "platform/animation/AnimationSystem.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Guard.h"

namespace platform {

void AnimationSystem::Add(Animator& animator) {
    if (animator.slot >= 0) return;
    animator.slot = static_cast<int>(animators.size());
    animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.slot < 0) return;
    animators[animator.slot] = nullptr;
    animator.slot = -1;
}

void AnimationSystem::Animate() {
    auto seconds = static_cast<float>(engine.clock.DeltaTime());
    // Animators switched on during the pass start with the next frame.
    size_t count = animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = animators[i])
            Guarded(animator, "Animate", [&] { animator->Advance(seconds); });
    // Closes the holes in one pass, keeping the order and each animator's place.
    size_t kept = 0;
    for (Animator* animator : animators) {
        if (!animator) continue;
        animator->slot = static_cast<int>(kept);
        animators[kept++] = animator;
    }
    animators.resize(kept);
}

} // namespace platform
