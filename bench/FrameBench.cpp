// Per-frame cost of many objects, each with a behaviour working every frame and a routine
// waiting a frame in a loop.
#include "platform/Engine.h"
#include "platform/objects/Behaviour.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public platform::Behaviour {
public:
    float angle = 0;
    int ticks = 0;

protected:
    void Update() override { angle += 1.5f; }
    platform::Routine Start() override {
        for (;;) {
            ++ticks;
            co_await platform::NextFrame();
        }
    }
};

void BM_FrameOfObjects(benchmark::State& state) {
    platform::Engine engine;
    for (int i = 0; i < state.range(0); ++i)
        platform::GameObject::Create("Spinner")->AddComponent<Spinner>();
    engine.Frame(1.0 / 60.0);
    for (auto _ : state)
        engine.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
