/*
 * Runs a series of unblock boards against the clock and ends the mini game after the last. Awake
 * fills a pool of level indices and calls NextLevel, which draws a level, loads it on the board
 * and starts the countdown. A board then ends in OnBoardSolved or in the countdown running out,
 * and both lead back to NextLevel. Once NextLevel has loaded a board, currentLevel counts it too,
 * so that board's task is currentLevel - 1. A single lost board makes the whole game end as lost.
 */
#include "minigames/unblock/UnblockLevelManager.h"

#include "brewing/MiniGameTasks.h"
#include "core/Countdown.h"
#include "core/GameEnding.h"
#include "core/GlobalVariables.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"
#include "minigames/unblock/BlockMovement.h"

#include "platform/animation/Animator.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeInfo.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace platform;
using MiniGameUnblock::BlockMovement;
using MiniGameUnblock::UnblockLevelData;

namespace {

// Starting and stopping must use the same name, or an old countdown would run on into the next
// board.
constexpr const char* countdown = "Countdown";

} // namespace

void UnblockLevelManager::Describe(platform::TypeInfo& type) {
    type.Field("levelsToPlay", &UnblockLevelManager::levelsToPlay);
    type.Field("timer", &UnblockLevelManager::timer);
    type.Field("timeLimit", &UnblockLevelManager::timeLimit);
    type.Field("timerText", &UnblockLevelManager::timerText);
    type.Field("hourglass", &UnblockLevelManager::hourglass);
    type.Field("board", &UnblockLevelManager::board);
    type.Field("recipeItemTemplate", &UnblockLevelManager::recipeItemTemplate);
    type.Field("firstLevels", &UnblockLevelManager::firstLevels);
    type.Field("moreLevelsPerCreature", &UnblockLevelManager::moreLevelsPerCreature);
    type.Operation("OnBoardSolved", &UnblockLevelManager::OnBoardSolved);
    type.Lookup(GameEnding::path);
    type.Lookup("Canvas/BG/AnimationHolder/SparksArrival");
}

void UnblockLevelManager::Awake() {
    SceneLookup::Required(board.Get(), "board").boardSolved.AddListener(*this, [this] {
        OnBoardSolved();
    });
    for (UnblockLevelData* level : Resources::LoadAll<UnblockLevelData>(levelsFolder))
        levels.emplace_back(level);
    int drawnFrom = static_cast<int>(levels.size());
    // With firstLevels 10, moreLevelsPerCreature 5 and 2 creatures found, the draw is from the
    // first 20 levels, or from all when there are fewer. A firstLevels of 0 or less opens all
    // levels at once.
    if (firstLevels > 0)
        drawnFrom =
            std::min(drawnFrom, firstLevels + moreLevelsPerCreature * TimeLimit::CreaturesFound());
    for (int i = 0; i < drawnFrom; ++i)
        levelIndicesPool.push_back(i);
    timeTotal = timeLimit.Seconds(timer);
    // A short pool is logged and not fatal: NextLevel ends the game as soon as the pool is empty.
    if (drawnFrom < BoardsToPlay())
        Log::Error("Only " + std::to_string(drawnFrom) + " unblock levels in '" + levelsFolder +
                   "' for " + std::to_string(BoardsToPlay()) + " boards: the game ends sooner");
    // Must come last, as it needs the pool and timeTotal filled in.
    NextLevel();
}

void UnblockLevelManager::NextLevel() {
    if (currentLevel < BoardsToPlay() && !levelIndicesPool.empty()) {
        // This is a place in the pool, not in levels. The pool's entry gives the level, and
        // erasing it keeps the same index from being drawn twice.
        levelIndex = Random::Range(0, static_cast<int>(levelIndicesPool.size()));
        Ref<UnblockLevelData> level = levels[levelIndicesPool[levelIndex]];
        levelIndicesPool.erase(levelIndicesPool.begin() + levelIndex);
        board->LoadLevel(*level);
        // Must follow LoadLevel, which sets the main block, and precede the increment, while
        // currentLevel is still this board's task index counted from 0.
        AddItemToBoardPiece(currentLevel);
        currentLevel += 1;
        // The old countdown is stopped and the time refilled before the new one starts, so each
        // board gets the full time.
        StopRoutine(countdown);
        timeLeft = timeTotal;
        StartRoutine(countdown, Countdown());
        return;
    }
    // Reached when enough boards were played or the pool ran out. The blocks are frozen so that
    // the last board cannot be moved during the ending.
    StopRoutine(countdown);
    Log::Info("All unblock boards played");
    FreezeBlocks();
    GameEnding::EndMiniGame(unblockGroup, !boardLost, &GameEnding::BackToCauldron);
}

void UnblockLevelManager::FreezeBlocks() {
    for (BlockMovement* block : board->gameObject()->GetComponentsInChildren<BlockMovement>(true))
        block->SetEnabled(false);
}

// A chosen recipe group asks for one board per task; levelsToPlay counts only without a group.
int UnblockLevelManager::BoardsToPlay() const {
    MiniGameTasks* group = Group();
    return group ? static_cast<int>(group->miniGameTasks.size()) : levelsToPlay;
}

// Hangs the recipe item on the main block's first child and gives it the picture of the task.
// Whatever is missing is thrown as an error and caught below as a warning, so the board can be
// played without its item.
void UnblockLevelManager::AddItemToBoardPiece(int taskIndex) {
    try {
        GameObject* mainBlock = board->mainBlock.Get();
        if (!mainBlock) throw std::runtime_error("the board has no main block");
        GameObject* holder = mainBlock->GetChild(0);
        if (!holder) throw std::runtime_error("the main block has no child to hold the item");
        if (!recipeItemTemplate) throw std::runtime_error("there is no recipe item template");
        GameObject* item = Instantiate(*recipeItemTemplate, holder);
        // Puts the item at the holder's origin at full local scale, whatever the template was
        // saved with.
        item->localPosition = {};
        item->localScale = {1, 1, 1};
        MiniGameTasks* group = Group();
        // Without a group there is no task picture, so the item keeps the template's look.
        if (!group) return;
        if (taskIndex < 0 || taskIndex >= static_cast<int>(group->miniGameTasks.size()))
            throw std::runtime_error("the recipe's group has no task " + std::to_string(taskIndex));
        GameObject* look = item->GetChild(0) ? item->GetChild(0)->GetChild(0) : nullptr;
        Image* image = look ? look->GetComponent<Image>() : nullptr;
        if (!image) throw std::runtime_error("the recipe item has no image at child 0 of child 0");
        image->picture = group->miniGameTasks[taskIndex].taskItem;
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Unable to add item to board piece: ") + failure.what());
    }
}

void UnblockLevelManager::OnBoardSolved() {
    // Comes first, so the time cannot run out on a solved board during the second before the next
    // one.
    StopRoutine(countdown);
    MiniGameTasks* group = Group();
    // On the first board currentLevel is already 1, so its task is 0.
    int task = currentLevel - 1;
    if (group && task >= 0 && task < static_cast<int>(group->miniGameTasks.size()))
        group->miniGameTasks[task].completed = true;
    try {
        GameObject* mainBlock = board->mainBlock.Get();
        if (!mainBlock) throw std::runtime_error("the board has no main block");
        Animator* animator = mainBlock->GetComponentInChildren<Animator>(true);
        if (!animator) throw std::runtime_error("the main block has no animator");
        // An exit on the right edge plays "Exit_Right". A failure here is only logged, and the
        // next board is still scheduled below.
        animator->Play("Exit_" + std::string(MiniGameUnblock::ExitName(board->exitPosition)));
    } catch (const std::exception& failure) {
        Log::Warning(std::string("Unable to play exit animation: ") + failure.what());
    }
    // The second's wait leaves the exit animation time to show before LoadLevel replaces the
    // blocks.
    Timer::Schedule(*this, 1, [this] {
        PlayParticles();
        NextLevel();
    });
}

void UnblockLevelManager::PlayParticles() {
    SceneLookup::At<ParticleSystem>("Canvas/BG/AnimationHolder/SparksArrival").Play();
}

Routine UnblockLevelManager::Countdown() {
    // The leading colons pick the global Countdown, not this method of the same name.
    co_await ::Countdown::Run(timeLeft, timeTotal, timerText, hourglass);
    // The board's task stays open, and the child sees it lost before the next board comes.
    Log::Info("Time up!");
    // Nothing here sets it back to false, so NextLevel reports a loss at the end even if the later
    // boards are solved.
    boardLost = true;
    FreezeBlocks();
    // After the last board NextLevel goes straight to the end of the game, so the separate loss
    // display for one board is skipped.
    if (currentLevel >= BoardsToPlay()) {
        NextLevel();
        co_return;
    }
    // Stays empty when there is no group or no task for this board.
    std::vector<Picture*> missed;
    MiniGameTasks* group = Group();
    int task = currentLevel - 1;
    if (group && task >= 0 && task < static_cast<int>(group->miniGameTasks.size()))
        missed.push_back(group->miniGameTasks[task].taskItem.Get());
    // The next board is loaded from this callback and not here, so the frozen board stays until
    // the loss display calls back.
    GameEnding::Lose({}, missed, [this] {
        GameEnding::Hide();
        NextLevel();
    });
}

// May be null, in which case the game runs without tasks; callers must test the result before
// using it.
MiniGameTasks* UnblockLevelManager::Group() const {
    return GlobalVariables::ChosenGroup(unblockGroup);
}
