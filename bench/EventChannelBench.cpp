// Raising a channel with many listeners, each forwarding to a code callback.
#include "core/GameEvent.h"
#include "core/GameEventListener.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RaiseGameEvent(benchmark::State& state) {
    platform::Engine engine;
    RegisterGameTypes(engine.types);
    GameEvent channel;
    // Listeners join their channel when enabled, so they are set up under an inactive parent.
    platform::GameObject* holder = platform::GameObject::Create("Listeners");
    holder->SetActive(false);
    long calls = 0;
    for (int i = 0; i < state.range(0); ++i) {
        auto* listener =
            platform::GameObject::Create("Listener", holder)->AddComponent<GameEventListener>();
        listener->gameEvent = &channel;
        listener->response.AddListener([&calls] { ++calls; });
    }
    holder->SetActive(true);
    for (auto _ : state)
        channel.Rise();
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RaiseGameEvent)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
