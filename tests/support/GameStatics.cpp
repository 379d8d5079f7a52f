#include "support/GameStatics.h"

#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"

void GameStatics::Reset() {
    GlobalVariables::Reset();
    SoundManager::Reset();
    MenuManager::mainSceneLoadCount = 0;
}
