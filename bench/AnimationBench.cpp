// One frame of animation for many objects, each animator playing a looping clip that moves
// its object and tints its picture.
#include "platform/Engine.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

// Measures a steady animation pass and a mass destroy, both on a bare engine filled in code rather
// than from content. Keep hands clips and controllers over to the engine's resources, and the
// animators of a run share one controller through a raw pointer. Each benchmark runs a full frame
// after building its objects and before the part it measures, so first-frame work stays out of the
// result.
template <class T>
T* Keep(Engine& engine) {
    return static_cast<T*>(engine.resources.Keep(std::make_unique<T>()));
}

void BM_AnimateObjects(benchmark::State& state) {
    Engine engine;
    auto* clip = Keep<AnimationClip>(engine);
    clip->length = 2;
    clip->loop = true;
    for (AnimatedProperty property :
         {AnimatedProperty::PositionX, AnimatedProperty::PositionY, AnimatedProperty::ColorR,
          AnimatedProperty::ColorG, AnimatedProperty::ColorB, AnimatedProperty::ColorA}) {
        AnimationCurve& curve = clip->curves.emplace_back();
        curve.property = property;
        // Keys are time, then value: the last sits at the clip's length of 2 and returns to the
        // first value, 0, so the loop has no jump.
        curve.keys = {{0, 0, {}}, {0.5f, 1, {}}, {1, 0.5f, {}}, {2, 0, {}}};
    }
    auto* controller = Keep<AnimatorController>(engine);
    AnimatorState& floating = controller->states.emplace_back();
    floating.name = "Float";
    floating.clip = clip;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = GameObject::Create("Sprite");
        object->AddComponent<Image>();
        object->AddComponent<Animator>()->controller = controller;
    }
    engine.Frame(1.0 / 60.0);
    AnimationSystem& animation = engine.animation();
    // Only the animation pass is timed, not the rest of a frame.
    for (auto _ : state)
        animation.Animate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimateObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Destroying a crowd of animated objects at once, as leaving a crowded screen does; the work
// should grow linearly with their number.
void BM_DestroyAnimators(benchmark::State& state) {
    Engine engine;
    auto* controller = Keep<AnimatorController>(engine);
    controller->states.emplace_back().name = "Still";
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* crowd = GameObject::Create("Crowd");
        for (int i = 0; i < state.range(0); ++i)
            GameObject::Create("Sprite", crowd)->AddComponent<Animator>()->controller = controller;
        engine.Frame(1.0 / 60.0);
        state.ResumeTiming();
        Object::Destroy(crowd);
        // Timed along with Destroy, so removal work left to the frame is counted too.
        engine.Frame(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyAnimators)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
