// Destroying many objects at once, as leaving a crowded screen or clearing a board does: the
// work should grow linearly with their number.
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using platform::GameObject;
using platform::Object;

constexpr double frame = 1.0 / 60.0;

// Every child of one parent destroyed on its own, the parent kept.
void BM_DestroyChildrenOneByOne(benchmark::State& state) {
    platform::Engine engine;
    GameObject* board = GameObject::Create("Board");
    std::vector<GameObject*> pieces;
    for (auto _ : state) {
        state.PauseTiming();
        pieces.clear();
        for (int i = 0; i < state.range(0); ++i)
            pieces.push_back(GameObject::Create("Piece", board));
        engine.Frame(frame);
        state.ResumeTiming();
        for (GameObject* piece : pieces)
            Object::Destroy(piece);
        engine.Frame(frame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyChildrenOneByOne)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// Every root object of the scene destroyed on its own.
void BM_DestroyRootsOneByOne(benchmark::State& state) {
    platform::Engine engine;
    std::vector<GameObject*> roots;
    for (auto _ : state) {
        state.PauseTiming();
        roots.clear();
        for (int i = 0; i < state.range(0); ++i)
            roots.push_back(GameObject::Create("Root"));
        engine.Frame(frame);
        state.ResumeTiming();
        for (GameObject* root : roots)
            Object::Destroy(root);
        engine.Frame(frame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyRootsOneByOne)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A crowd of triggers in contact, at the same density at every size, destroyed with their
// parent: every contact ends as its colliders go.
void BM_DestroyTouchingTriggers(benchmark::State& state) {
    platform::Engine engine;
    const float side = std::sqrt(static_cast<float>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        GameObject* crowd = GameObject::Create("Crowd");
        for (int i = 0; i < state.range(0); ++i) {
            GameObject* object = GameObject::Create("Trigger", crowd);
            object->localPosition = {platform::Random::Range(0.0f, side),
                                     platform::Random::Range(0.0f, side), 0};
            object->AddComponent<platform::Rigidbody2D>()->bodyType =
                platform::Rigidbody2D::BodyType::Kinematic;
            object->AddComponent<platform::CircleCollider2D>()->isTrigger = true;
        }
        engine.physics().FixedStep();
        state.ResumeTiming();
        Object::Destroy(crowd);
        engine.Frame(frame);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyTouchingTriggers)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
