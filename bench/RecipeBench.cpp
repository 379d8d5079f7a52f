// The collection record as it grows, and choosing a recipe (a copy of it and its groups).
#include "brewing/CollectionRecord.h"
#include "brewing/PotionRecipe.h"
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string RecordOf(int entries) {
    std::string record;
    for (int i = 0; i < entries; ++i)
        record += (i ? "#Creature" : "Creature") + std::to_string(i) + (i % 2 ? "G" : "");
    return record;
}

void BM_SaveCreatureForCollection(benchmark::State& state) {
    platform::Engine engine;
    const std::string record = RecordOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine.prefs.SetString("Collection", record);
        CollectionRecord::SaveCreatureForCollection("CreatureNew");
    }
    GameStatics::Reset();
}
BENCHMARK(BM_SaveCreatureForCollection)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_RecipeUnlocked(benchmark::State& state) {
    platform::Engine engine;
    engine.prefs.SetString("Collection", RecordOf(static_cast<int>(state.range(0))));
    PotionRecipe recipe;
    recipe.SetName("CreatureMissing");
    for (auto _ : state)
        benchmark::DoNotOptimize(recipe.Unlocked());
}
BENCHMARK(BM_RecipeUnlocked)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

// Four groups of four tasks, as the game's recipes have.
void BM_ChoosePotionRecipe(benchmark::State& state) {
    platform::Engine engine;
    RegisterGameTypes(engine.types);
    std::vector<std::unique_ptr<MiniGameTasks>> groups;
    PotionRecipe recipe;
    for (int g = 0; g < 4; ++g) {
        groups.push_back(std::make_unique<MiniGameTasks>());
        groups.back()->miniGameTasks.resize(4);
        recipe.ingredients.emplace_back(groups.back().get());
    }
    for (auto _ : state) {
        GlobalVariables::ChoosePotionRecipe(recipe);
        // Copies are freed with the previous choice, as at a scene change.
        engine.resources.ReleaseUnused();
    }
    GameStatics::Reset();
}
BENCHMARK(BM_ChoosePotionRecipe)->Unit(benchmark::kMicrosecond);

} // namespace
