// On the tutorial's hand: its animation clips call these events to put the hand on the current
// step's first point and to move it along a drag step's points, one segment a second.
#pragma once

#include "tutorial/TutorialStep.h"

#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"

class TutorialController;

class TutorialAnimEvents : public platform::Behaviour {
public:
    using Super = platform::Behaviour;

    static constexpr const char* endDragTrigger = "EndDragTrigger";
    // Closer than this to a point, the hand is put on it.
    static constexpr float snapDistance = 0.1f;

    platform::Ref<TutorialController> tutorialController;
    // The length of the segment being travelled, which is also the speed per second.
    float initialDistance = 10;

    void InitialPosition();
    void StartMoving();
    void MoveTutorialPointer(const TutorialStep& step);

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    // The step is copied: the controller may move on while the hand travels.
    platform::Routine MoveTutorialPointerRoutine(TutorialStep step);
    void EndDrag();
};
