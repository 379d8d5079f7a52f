#include "platform/animation/AnimationSystem.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/objects/Guard.h"

#include <algorithm>

namespace platform {

void AnimationSystem::Add(Animator& animator) {
    animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    auto found = std::find(animators.begin(), animators.end(), &animator);
    if (found != animators.end()) *found = nullptr;
}

void AnimationSystem::Animate() {
    auto seconds = static_cast<float>(engine.clock.DeltaTime());
    // Animators switched on during the pass start with the next frame.
    size_t count = animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = animators[i])
            Guarded(animator, "Animate", [&] { animator->Advance(seconds); });
    std::erase(animators, nullptr);
}

} // namespace platform
