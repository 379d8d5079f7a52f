// One headless frame of the cauldron while the player brews: the won ingredients on offer, the
// pot bubbling and a potion pouring, on the game's content.
#include "audio/SoundManager.h"
#include "brewing/PotionRecipe.h"
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"

#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

constexpr double frame = 1.0 / 60.0;

void BM_BrewingFrame(benchmark::State& state) {
    platform::EngineOptions options;
    options.contentDir = MOONBREW_CONTENT_DIR;
    platform::Engine engine(options);
    engine.log.SetEnabled(false);
    RegisterGameTypes(engine.types);
    auto* recipe = platform::Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureBunny");
    if (!recipe) throw std::runtime_error("no recipe");
    GlobalVariables::ChoosePotionRecipe(*recipe);
    for (auto& group : GlobalVariables::selectedPotionRecipe->ingredients) {
        group->miniGamePlayed = true;
        for (auto& task : group->miniGameTasks)
            task.completed = true;
    }
    GlobalVariables::lastMiniGamePlayed = 3;
    if (!engine.scenes.LoadNow("06_PotionMaking")) throw std::runtime_error("no cauldron");
    for (int i = 0; i < 150; ++i)
        engine.Frame(frame);
    // The pour's stream keeps running, so every frame has its particles to move.
    platform::GameObject::FindInScenes("Canvas/Gameplay/ItemDragTarget/PotionBottle/Stream", true)
        ->SetActive(true);
    for (int i = 0; i < 60; ++i)
        engine.Frame(frame);
    for (auto _ : state)
        engine.Frame(frame);
    GameStatics::Reset();
}

BENCHMARK(BM_BrewingFrame)->Unit(benchmark::kMicrosecond);

} // namespace
