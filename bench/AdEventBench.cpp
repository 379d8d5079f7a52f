// Ad service events raised from another thread and handed to their handlers by one frame's drain.
#include "platform/Engine.h"
#include "platform/ads/AdEvent.h"
#include "platform/objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

// Times whole rounds of starting a thread, raising the event range(0) times on it, joining it and
// draining the main thread's queue, so the thread's own start and end are part of each result.
void BM_AdEventsFromAServiceThread(benchmark::State& state) {
    platform::Engine engine;
    platform::GameObject* owner = platform::GameObject::Create("Facade");
    platform::AdEvent<std::string> event(engine.mainThread);
    long heard = 0;
    event.Subscribe(*owner, [&heard](const std::string&) { ++heard; });
    for (auto _ : state) {
        std::thread service([&] {
            for (int i = 0; i < state.range(0); ++i)
                event.Raise("loaded");
        });
        // Every raise has returned before the drain starts, so one drain faces the full batch.
        service.join();
        engine.mainThread.Drain();
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdEventsFromAServiceThread)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace
