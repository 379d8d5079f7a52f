// The memory game on the real "10_MemoryGame": building a board of 4 x 3 cards with the owl's
// recipe pairs marked, and one frame in play with the cards face down.
#include "brewing/PotionRecipe.h"
#include "core/GameStatics.h"
#include "core/GlobalVariables.h"
#include "game/GameTypes.h"
#include "minigames/memory/MemoryGameBoard.h"
#include "minigames/memory/MemoryGameManager.h"

#include "platform/Engine.h"
#include "platform/content/Resources.h"
#include "platform/objects/GameObject.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

using namespace platform;
using MiniGameMemoryGame::MemoryGameBoard;

namespace {

constexpr double frame = 1.0 / 60.0;

class MemoryGame {
public:
    MemoryGame() : engine(Options()) {
        engine.log.SetEnabled(false);
        RegisterGameTypes(engine.types);
        GlobalVariables::ChoosePotionRecipe(
            *Resources::Load<PotionRecipe>("PotionRecipes/Creatures/CreatureOwl"));
        if (!engine.scenes.LoadNow("10_MemoryGame"))
            throw std::runtime_error("no scene 10_MemoryGame");
        for (int i = 0; i < 5 * 60; ++i)
            engine.Frame(frame);
        manager = GameObject::FindInScenes("Canvas/GameStart/LevelManager")
                      ->GetComponent<MemoryGameManager>();
        // The clock must not end the game while it is measured.
        manager->timeLeft = 1 << 30;
    }
    ~MemoryGame() { GameStatics::Reset(); }

    static EngineOptions Options() {
        EngineOptions options;
        options.contentDir = MOONBREW_CONTENT_DIR;
        return options;
    }

    Engine engine;
    MemoryGameManager* manager = nullptr;
};

// A board beside the scene's, with its cards, pictures and marks; taken away between rounds.
void BM_MemoryBoardBuilt(benchmark::State& state) {
    MemoryGame game;
    MemoryGameBoard& scene = *game.manager->board;
    for (auto _ : state) {
        GameObject* holder = GameObject::Create("Board", scene.gameObject()->parent());
        holder->AddRect().sizeDelta = scene.gameObject()->rect()->sizeDelta;
        auto* board = holder->AddComponent<MemoryGameBoard>();
        board->boardSize = scene.boardSize;
        board->spacing = scene.spacing;
        board->cardTemplate = scene.cardTemplate;
        board->optionalCardSprites = scene.optionalCardSprites;
        board->Initialize(&game.manager->mandatorySprites,
                          game.manager->recipeItemMarkTemplate.Get());
        benchmark::DoNotOptimize(board->allCards.data());
        state.PauseTiming();
        Object::Destroy(holder);
        game.engine.Frame(frame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MemoryBoardBuilt)->Unit(benchmark::kMicrosecond);

void BM_MemoryFrameInPlay(benchmark::State& state) {
    MemoryGame game;
    for (auto _ : state)
        game.engine.Frame(frame);
}
BENCHMARK(BM_MemoryFrameInPlay)->Unit(benchmark::kMicrosecond);

} // namespace
