#include "brewing/LevelManagerBase.h"

#include "core/PlayProgress.h"

#include "platform/content/TypeInfo.h"
#include "platform/services/Log.h"

#include <string>

using namespace platform;

void LevelManagerBase::ActionDoneInPhase() {
    if (levelFinished) return;
    // A level with no phase to count in is content's fault; say so instead of reading past the
    // list.
    if (phasesDone >= static_cast<int>(levelConfig.size())) {
        Log::Error(name() + " has no phase " + std::to_string(phasesDone) +
                   " in its levelConfig to count an action in");
        return;
    }
    Log::Info(name() + ": action " + std::to_string(actionsDoneInPhase) + " in phase " +
              std::to_string(phasesDone));
    // The phase that decides is the one current when the action came in, even if a listener
    // replaces levelConfig meanwhile.
    const int itemsInPhase = static_cast<int>(levelConfig[phasesDone].itemsInPhase.size());
    PlayProgress::Step();
    OnActionDone.Invoke(actionsDoneInPhase);
    if (++actionsDoneInPhase < itemsInPhase) return;
    actionsDoneInPhase = 0;
    ++phasesDone;
    OnPhaseDone.Invoke(phasesDone);
    if (phasesDone < static_cast<int>(levelConfig.size())) return;
    OnLevelDone.Invoke();
    levelFinished = true;
}

void LevelManagerBase::ResetLevel() {
    levelFinished = false;
    actionsDoneInPhase = 0;
    phasesDone = 0;
}

void LevelManagerBase::Describe(platform::TypeInfo& type) {
    type.Field("levelConfig", &LevelManagerBase::levelConfig);
    type.Operation("ActionDoneInPhase", &LevelManagerBase::ActionDoneInPhase);
    type.Operation("ResetLevel", &LevelManagerBase::ResetLevel);
}
