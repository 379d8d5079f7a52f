// Counts a level's progress in phases and actions and tells subclasses when an action, a phase
// or the whole level is done; actions after the end are ignored until ResetLevel.
#pragma once

#include "brewing/Phase.h"
#include "core/SceneEventTypes.h"

#include "platform/objects/Behaviour.h"

#include <vector>

class LevelManagerBase : public platform::Behaviour {
public:
    std::vector<Phase> levelConfig;
    // Not content: subclasses add their listeners in code.
    SceneEventInt OnActionDone;
    SceneEventInt OnPhaseDone;
    platform::SceneEvent OnLevelDone;

    int actionsDoneInPhase = 0;
    int phasesDone = 0;
    bool levelFinished = false;

    void ActionDoneInPhase();
    void ResetLevel();

    static void Describe(platform::TypeInfo& type);
};
