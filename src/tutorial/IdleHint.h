// Help for a child who is stuck: after `idleTime` seconds without a step that moves the game on
// (PlayProgress), the hand shows the first of `tutorialSteps` whose points all have somewhere to
// point, which is the next thing to do. A touch hides it and its release brings it back after
// the step's delay, as in any tutorial; a step taken hides it until the child is stuck again.
// Nothing shows over a finished game, while the game is paused (a popup is open) or while one of
// `waitFor`, the scene's own tutorials, is on. A scene whose own lists pause the game (the
// dress-up's pickers) names its `popUps` holders instead: then the hint hides while one of
// their children is on.
#pragma once

#include "tutorial/TutorialController.h"

#include "platform/content/SceneEvent.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <vector>

class IdleHint : public TutorialController {
public:
    using Super = TutorialController;

    float idleTime = 8;
    std::vector<platform::Ref<platform::GameObject>> waitFor;
    std::vector<platform::Ref<platform::GameObject>> popUps;

    // The step the hand would show now, or -1 when there is none to show.
    int ReadyStep() const;
    bool showing() const { return shown; }

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;
    // None of a tutorial's start-up: the steps wait for the child to be stuck.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool Held() const;
    void Restart();

    float idle = 0;
    bool shown = false;
    platform::ListenerId progressListener = 0;
};
