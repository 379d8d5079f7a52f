// One fixed step of contacts among moving triggers: each moves a little every step, as dragged
// and falling items do, so contacts keep beginning and ending. The field grows with the number
// of triggers, so the crowd is as dense at every size and the work should grow linearly.
#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PairGrid.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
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

// The pair search alone, on the bounds of the same crowd, moving the same way.
struct Crowd {
    explicit Crowd(int count) {
        platform::Random random;
        auto range = [&](float min, float max) { return min + (max - min) * random.NextFloat(); };
        const float scale = std::sqrt(static_cast<float>(count) / 200);
        width = 18 * scale;
        height = 10 * scale;
        for (int i = 0; i < count; ++i) {
            // Turned unit boxes and circles of radius 0.5 have bounds 1 to 1.41 across.
            const float half = range(0.5f, 0.71f);
            const platform::Vec2 at{range(0.0f, width), range(0.0f, height)};
            boxes.push_back({{at - platform::Vec2{half, half}, at + platform::Vec2{half, half}},
                             static_cast<std::uint32_t>(i)});
            velocities.push_back({range(-0.1f, 0.1f), range(-0.1f, 0.1f)});
        }
    }
    void Move() {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            platform::WorldShape::Bounds& bounds = boxes[i].bounds;
            platform::Vec2& velocity = velocities[i];
            bounds.min = bounds.min + velocity;
            bounds.max = bounds.max + velocity;
            if (bounds.min.x < 0 || bounds.min.x > width) velocity.x = -velocity.x;
            if (bounds.min.y < 0 || bounds.min.y > height) velocity.y = -velocity.y;
        }
    }

    float width;
    float height;
    std::vector<platform::PairGrid::Box> boxes;
    std::vector<platform::Vec2> velocities;
};

void BM_PairsOfMovingBounds(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    platform::PairGrid grid;
    grid.Find(crowd.boxes);
    for (auto _ : state) {
        crowd.Move();
        benchmark::DoNotOptimize(grid.Find(crowd.boxes).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PairsOfMovingBounds)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// The search the grid replaced, for comparison: sort along x (nearly in order from the last
// step) and sweep, comparing y only among boxes whose x overlaps.
class SweepAlongX {
public:
    std::size_t Find(std::span<const platform::PairGrid::Box> boxes) {
        if (order.size() != boxes.size()) {
            order.resize(boxes.size());
            for (std::uint32_t i = 0; i < order.size(); ++i)
                order[i].id = i;
        }
        for (platform::PairGrid::Box& entry : order)
            entry.bounds = boxes[entry.id].bounds;
        std::sort(order.begin(), order.end(),
                  [](const platform::PairGrid::Box& a, const platform::PairGrid::Box& b) {
                      return a.bounds.min.x < b.bounds.min.x;
                  });
        const std::uint32_t count = static_cast<std::uint32_t>(order.size());
        std::size_t found = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const platform::WorldShape::Bounds box = order[i].bounds;
            std::uint32_t end = i + 1;
            while (end < count && order[end].bounds.min.x <= box.max.x)
                ++end;
            if (pairs.size() < found + (end - i)) pairs.resize(2 * (found + (end - i)));
            for (std::uint32_t j = i + 1; j < end; ++j) {
                pairs[found] = {order[i].id, order[j].id};
                // Without a branch: the pair is kept by moving past it.
                found += std::uint32_t(order[j].bounds.min.y <= box.max.y) &
                         std::uint32_t(box.min.y <= order[j].bounds.max.y);
            }
        }
        return found;
    }

private:
    std::vector<platform::PairGrid::Box> order;
    std::vector<platform::PairGrid::Pair> pairs;
};

void BM_PairsOfMovingBounds_old(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    SweepAlongX sweep;
    sweep.Find(crowd.boxes);
    for (auto _ : state) {
        crowd.Move();
        benchmark::DoNotOptimize(sweep.Find(crowd.boxes));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PairsOfMovingBounds_old)
    ->Arg(100)
    ->Arg(200)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
