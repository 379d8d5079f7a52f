/*
 * Ties the memory board to the recipe and the clock. Awake sets the time, collects the recipe
 * pictures and lets the board deal them; Start holds the countdown back while the faces are shown.
 * Either the board's finished event or the end of the countdown then leads to EndGame.
 */
#include "minigames/memory/MemoryGameManager.h"

#include "brewing/MiniGameTasks.h"
#include "core/Countdown.h"
#include "core/GameEnding.h"
#include "core/GlobalVariables.h"
#include "core/SceneLookup.h"
#include "minigames/memory/MemoryGameCard.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;
using MiniGameMemoryGame::MemoryGameBoard;
using MiniGameMemoryGame::MemoryGameCard;

namespace {

// The clock is started and stopped by this name, which is how a finished board halts it.
constexpr const char* countdown = "Countdown";

} // namespace

void MemoryGameManager::Describe(platform::TypeInfo& type) {
    type.Field("timer", &MemoryGameManager::timer);
    type.Field("timeLimit", &MemoryGameManager::timeLimit);
    type.Field("timerText", &MemoryGameManager::timerText);
    type.Field("hourglass", &MemoryGameManager::hourglass);
    type.Field("board", &MemoryGameManager::board);
    type.Field("recipeItemMarkTemplate", &MemoryGameManager::recipeItemMarkTemplate);
    type.Operation("MiniGameFinished", &MemoryGameManager::MiniGameFinished);
    type.Operation("CheckCardForTask", &MemoryGameManager::CheckCardForTask);
    type.Lookup(GameEnding::path);
}

void MemoryGameManager::Awake() {
    // The clock runs whatever the board's content: it always ends the game.
    timeTotal = timeLimit.Seconds(timer);
    timeLeft = timeTotal;
    if (timerText) timerText->SetText(std::to_string(timeLeft));
    if (hourglass) hourglass->Show(1, 1);
    MiniGameTasks* group = GlobalVariables::ChosenGroup(memoryGroup);
    if (group)
        for (const MiniGameTask& task : group->miniGameTasks)
            mandatorySprites.push_back(task.taskItem);
    MemoryGameBoard& cards = SceneLookup::Required(board.Get(), "board");
    // The listeners go on before Initialize starts the board. Without a chosen group the board
    // gets null rather than an empty list and deals optional pictures only.
    cards.memoryGameFinished.AddListener(*this, [this] { MiniGameFinished(); });
    cards.cardsMatch.AddListener(*this, [this](GameObject* card) { CheckCardForTask(card); });
    cards.Initialize(group ? &mandatorySprites : nullptr, recipeItemMarkTemplate.Get());
}

Routine MemoryGameManager::Start() {
    // The board's flash lasts as long, so it costs no playing time. Below 2 seconds there is no
    // flash, but the wait still applies.
    co_await Seconds(board ? board->flashDuration : 0);
    StopRoutine(countdown);
    StartRoutine(countdown, Countdown());
}

Routine MemoryGameManager::Countdown() {
    // The leading colons reach the global Countdown, which this method's own name hides.
    co_await ::Countdown::Run(timeLeft, timeTotal, timerText, hourglass);
    Log::Info("Time up!");
    EndGame(false);
}

void MemoryGameManager::MiniGameFinished() {
    // The scene change takes a moment; the clock must not end the game a second time.
    StopRoutine(countdown);
    Log::Info("All memory pairs found");
    EndGame(true);
}

void MemoryGameManager::CheckCardForTask(GameObject* card) {
    if (!GlobalVariables::ChosenGroup(memoryGroup) || !card) return;
    // The board reports optional pairs here too; the picture is what ties a card to a task.
    GlobalVariables::CompleteTask(memoryGroup, MemoryGameCard::PictureOf(*card));
}

void MemoryGameManager::EndGame(bool won) {
    GameEnding::EndMiniGame(memoryGroup, won, &GameEnding::BackToCauldron);
}
