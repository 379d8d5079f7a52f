#include "platform/animation/AnimationSystem.h"

#include "platform/Engine.h"
#include "platform/Guard.h"
#include "platform/animation/Animator.h"

namespace platform {

void AnimationSystem::Add(Animator& animator) {
    animator.systemSlot = static_cast<int>(animators.size());
    animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    if (animator.systemSlot < 0) return;
    animators[animator.systemSlot] = nullptr;
    animator.systemSlot = -1;
    ++holes;
}

void AnimationSystem::Animate() {
    auto seconds = static_cast<float>(Engine::Current().clock.DeltaTime());
    // Animators switched on during the pass start with the next frame.
    size_t count = animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = animators[i])
            Guarded(animator, "Animate", [&] { animator->Advance(seconds); });
    if (holes == 0) return;
    size_t next = 0;
    for (Animator* animator : animators) {
        if (!animator) continue;
        animator->systemSlot = static_cast<int>(next);
        animators[next++] = animator;
    }
    animators.resize(next);
    holes = 0;
}

} // namespace platform
