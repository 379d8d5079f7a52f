// One fixed step of contacts among moving triggers: each moves a little every step, as dragged
// and falling items do, so contacts keep beginning and ending. The field grows with the number
// of triggers, so the crowd is as dense at every size and the work should grow linearly.
#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

struct Mover {
    platform::GameObject* object;
    platform::Vec2 velocity;
};

void BM_ContactsOfMovingTriggers(benchmark::State& state) {
    platform::Engine engine;
    // 200 triggers fill a field about as wide as the screen, crowded enough for a few contacts
    // each.
    const float scale = std::sqrt(static_cast<float>(state.range(0)) / 200);
    const float width = 18 * scale;
    const float height = 10 * scale;
    std::vector<Mover> movers;
    for (int i = 0; i < state.range(0); ++i) {
        auto* object = platform::GameObject::Create("Trigger");
        object->localPosition = {platform::Random::Range(0.0f, width),
                                 platform::Random::Range(0.0f, height), 0};
        object->localRotation = platform::Random::Range(0.0f, 90.0f);
        object->AddComponent<platform::Rigidbody2D>()->bodyType =
            platform::Rigidbody2D::BodyType::Kinematic;
        platform::Collider2D* collider;
        if (i % 2)
            collider = object->AddComponent<platform::CircleCollider2D>();
        else
            collider = object->AddComponent<platform::BoxCollider2D>();
        collider->isTrigger = true;
        movers.push_back(
            {object, {platform::Random::Range(-0.1f, 0.1f), platform::Random::Range(-0.1f, 0.1f)}});
    }
    auto& physics = engine.physics();
    physics.FixedStep();
    for (auto _ : state) {
        for (Mover& mover : movers) {
            platform::Vec3& at = mover.object->localPosition;
            at += mover.velocity;
            // Bounce off the field's sides so the crowd stays as dense.
            if (at.x < 0 || at.x > width) mover.velocity.x = -mover.velocity.x;
            if (at.y < 0 || at.y > height) mover.velocity.y = -mover.velocity.y;
        }
        physics.FixedStep();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ContactsOfMovingTriggers)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
