// The unblock game's flow: a number of boards in a row, each a level drawn at random without
// repetition and carrying the recipe's task of that board on its main block, each with its own
// countdown; then the group is played and the game goes back to the cauldron.
#pragma once

#include "brewing/MiniGamesEnum.h"
#include "core/Hourglass.h"
#include "core/TimeLimit.h"
#include "minigames/unblock/UnblockBoard.h"
#include "minigames/unblock/UnblockLevelData.h"

#include "platform/content/Template.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Text.h"

#include <vector>

class MiniGameTasks;

class UnblockLevelManager : public platform::Behaviour {
public:
    static constexpr const char* levelsFolder = "MiniGameUnblock/UnblockLevels";
    // The recipe's ingredient group of this game, and its mini-game kind.
    static constexpr int unblockGroup = static_cast<int>(MiniGamesEnum::Unblock);

    // Boards per visit without a recipe; with one, a board per task of its group.
    int levelsToPlay = 4;
    // Seconds per board on the first plays; `timeLimit` shortens them as creatures are found.
    int timer = 60;
    TimeLimit timeLimit;
    platform::Ref<platform::Text> timerText;
    platform::Ref<Hourglass> hourglass;
    platform::Ref<MiniGameUnblock::UnblockBoard> board;
    // Its child 0's child 0 carries the image for the task's picture.
    platform::Ref<platform::Template> recipeItemTemplate;
    // The boards are drawn from this many levels, the first in name order (the levels are
    // named from the fewest moves up), and `moreLevelsPerCreature` more for each creature
    // found. 0 draws from all.
    int firstLevels = 0;
    int moreLevelsPerCreature = 0;

    std::vector<platform::Ref<MiniGameUnblock::UnblockLevelData>> levels;
    std::vector<int> levelIndicesPool;
    int levelIndex = 0;
    int currentLevel = 0;
    int timeLeft = 0;
    int timeTotal = 0;
    // A board ran out of time in this visit.
    bool boardLost = false;

    void OnBoardSolved();

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    void NextLevel();
    void AddItemToBoardPiece(int taskIndex);
    void PlayParticles();
    platform::Routine Countdown();
    // The boards of this visit: one per task of the recipe's group.
    int BoardsToPlay() const;
    void FreezeBlocks();
    // The chosen recipe's group of this game; null without a recipe.
    MiniGameTasks* Group() const;
};
