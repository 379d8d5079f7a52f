// The end of every game, the same in each scene: a win's confetti, cheer and won ingredients
// flying to the cauldron's shelf; a loss's "oh-oh" with the ingredients not won greyed. It lasts
// a moment, a tap skips it, and then the game's own way on runs (back to the cauldron, say).
#pragma once

#include "core/Timer.h"

#include "platform/content/Template.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Picture.h"

#include <string>
#include <vector>

namespace platform {
class Button;
}

class GameEnding : public platform::Behaviour {
public:
    static constexpr const char* path = "Canvas/GameEnding";

    std::string winSound = "Cheer";
    std::string loseSound = "LoseScreen";
    // How long the moment lasts unless a tap skips it.
    float seconds = 2.5f;
    // Shown while the moment lasts; its child "Confetti" only for a win, "TimeUp" only for a
    // loss.
    platform::Ref<platform::GameObject> stage;
    // Where the won ingredients fly.
    platform::Ref<platform::GameObject> shelf;
    // The row of ingredient pictures: a copy of `itemTemplate` each, carrying an image.
    platform::Ref<platform::GameObject> itemsHolder;
    platform::Ref<platform::Template> itemTemplate;
    float itemSpacing = 220;
    // Covers the screen while the moment lasts; a tap on it skips.
    platform::Ref<platform::Button> skipButton;

    // Each of these acts on the scene's ending, at `path`; a scene without one goes on at once.
    // Ends the mini-game of that ingredient group: marks it played, won or not, and shows the
    // group's ingredients, won and not, before `then`.
    static void EndMiniGame(int group, bool won, Task then);
    // `then` runs once, when the moment ends or is skipped.
    static void Win(const std::vector<platform::Picture*>& won, Task then);
    static void Lose(const std::vector<platform::Picture*>& won,
                     const std::vector<platform::Picture*>& missed, Task then);
    // Takes the ending off the screen, for a scene that plays on after it.
    static void Hide();
    // The usual way on after a mini-game.
    static void BackToCauldron();

    void Skip();
    bool showing() const { return !done; }

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    static GameEnding* InScene();
    void Begin(bool won, const std::vector<platform::Picture*>& bright,
               const std::vector<platform::Picture*>& greyed, Task then);
    void AddItem(platform::Picture* picture, bool greyed);
    platform::Routine Play(bool won);
    void End();

    std::vector<platform::Ref<platform::GameObject>> items;
    Task next;
    bool done = true;
};
