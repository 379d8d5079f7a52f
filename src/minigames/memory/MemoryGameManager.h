// The memory game's scene: hands the recipe's group-3 pictures to the board, completes the
// task of every pair found and ends the game when the board is done or the time is up.
#pragma once

#include "brewing/MiniGamesEnum.h"
#include "core/Hourglass.h"
#include "core/TimeLimit.h"
#include "minigames/memory/MemoryGameBoard.h"

#include "platform/content/Template.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <vector>

namespace platform {
class Text;
}

class MemoryGameManager : public platform::Behaviour {
public:
    // The recipe's ingredient group of this game, and its mini-game kind.
    static constexpr int memoryGroup = static_cast<int>(MiniGamesEnum::MemoryGame);

    // Seconds to play on the first plays; `timeLimit` shortens them as creatures are found.
    int timer = 90;
    TimeLimit timeLimit;
    platform::Ref<platform::Text> timerText;
    platform::Ref<Hourglass> hourglass;
    platform::Ref<MiniGameMemoryGame::MemoryGameBoard> board;
    platform::Ref<platform::Template> recipeItemMarkTemplate;

    std::vector<platform::Ref<platform::Picture>> mandatorySprites;
    int timeLeft = 0;
    // The seconds this play started with.
    int timeTotal = 0;

    void MiniGameFinished();
    void CheckCardForTask(platform::GameObject* card);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    platform::Routine Start() override;

private:
    platform::Routine Countdown();
    // Marks the group played, shows the ending and goes back to the cauldron.
    void EndGame(bool won);
};
