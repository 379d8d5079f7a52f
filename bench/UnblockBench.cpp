// The unblock game: the level solver over every level of the game, and one frame of 09_Unblock
// while a block is dragged.
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"
#include "minigames/unblock/LevelLayout.h"
#include "minigames/unblock/LevelSolver.h"
#include "minigames/unblock/UnblockBoard.h"
#include "minigames/unblock/UnblockLevelData.h"
#include "minigames/unblock/UnblockLevelManager.h"
#include "unblock_levels/LevelCheck.h"

#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectLayout.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

using namespace platform;
using namespace MiniGameUnblock;

namespace {

constexpr double frame = 1.0 / 60.0;

EngineOptions Options() {
    EngineOptions options;
    options.contentDir = MOONBREW_CONTENT_DIR;
    return options;
}

// Solves each level once per iteration and clocks every solve on its own, since the benchmark's
// own figure is only the time of the whole set.
void BM_UnblockSolveEveryLevel(benchmark::State& state) {
    Engine engine(Options());
    // Silenced so that writing log lines does not count in the times.
    engine.log.SetEnabled(false);
    RegisterGameTypes(engine.types);
    // Layouts are built before the loop, so that the times hold the solver's work and not the
    // reading of levels.
    std::vector<LevelLayout> layouts;
    for (UnblockLevelData* level :
         Resources::LoadAll<UnblockLevelData>(UnblockLevelManager::levelsFolder))
        layouts.emplace_back(*level, BlockTemplateSize);
    size_t largest = 0;
    // Gathers times over all iterations: 40 levels and 3 iterations leave 120 entries.
    std::vector<double> perLevel;
    for (auto _ : state)
        for (const LevelLayout& layout : layouts) {
            auto start = std::chrono::steady_clock::now();
            SolverResult result = SolveLevel(layout);
            perLevel.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            largest = std::max(largest, result.states);
            benchmark::DoNotOptimize(result);
        }
    // Only the middle entry has to be in its sorted place, so a full sort is not needed. Of 5
    // times it is the third smallest, at index 2; of an even number, the upper of the two middle
    // ones.
    std::nth_element(perLevel.begin(), perLevel.begin() + perLevel.size() / 2, perLevel.end());
    // Items are levels, so the reported rate is levels solved per second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(layouts.size()));
    state.counters["levels"] = static_cast<double>(layouts.size());
    state.counters["largestStates"] = static_cast<double>(largest);
    state.counters["medianLevelMs"] = perLevel[perLevel.size() / 2];
}
BENCHMARK(BM_UnblockSolveEveryLevel)->Unit(benchmark::kMillisecond);

void BM_UnblockFrameDraggingABlock(benchmark::State& state) {
    Engine engine(Options());
    engine.log.SetEnabled(false);
    RegisterGameTypes(engine.types);
    if (!engine.scenes.LoadNow("09_Unblock")) throw std::runtime_error("no scene 09_Unblock");
    // One second of game time for the scene to settle before a block is looked up and pressed.
    for (int i = 0; i < 60; ++i)
        engine.Frame(frame);
    GameObject* block = nullptr;
    // The loop does not stop at a match, so the last child other than the exit marker is the one
    // dragged.
    for (auto& child : GameObject::FindInScenes("Canvas/BoardFrame/Board")->children())
        if (child->name() != "ExitMarker") block = child.get();
    Rect rect = RectLayout::WorldRect(*block);
    // The pointer works in screen pixels, so the middle of the block's world rectangle goes
    // through the camera.
    Vec2 at =
        Camera::main()
            ->WorldToScreenPoint({(rect.min.x + rect.max.x) / 2, (rect.min.y + rect.max.y) / 2, 0})
            .xy();
    engine.input().PointerDown(at);
    // A frame between press and first move lets the press be handled as its own event.
    engine.Frame(frame);
    int step = 0;
    for (auto _ : state) {
        // Back and forth by up to 150 pixels along both axes, so any block moves.
        float offset = static_cast<float>((step++ % 20) - 10) * 15;
        // The offset counts from the press point, not from the last position, so the drag never
        // drifts away. It climbs from -150 at step 0 to 135 at step 19, then jumps back to -150.
        engine.input().PointerMove(at + Vec2{offset, offset});
        engine.Frame(frame);
    }
    // The block is let go and one more frame run, so that the drag is over before the engine is
    // destroyed.
    engine.input().PointerUp(at);
    engine.Frame(frame);
    // Static state outlives this function's engine, so it is reset before the engine goes.
    GameStatics::Reset();
}
BENCHMARK(BM_UnblockFrameDraggingABlock)->Unit(benchmark::kMicrosecond);

} // namespace
