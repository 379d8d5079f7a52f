/*
 * Brings the game's statics back one by one, through a class's own reset where one is called and
 * by assignment otherwise; the two events here lose their listeners, whose captured locals may be
 * gone by then.
 */
#include "support/GameStatics.h"

#include "ads/AdsManager.h"
#include "audio/SoundManager.h"
#include "brewing/ItemType.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/PlayProgress.h"
#include "dressup/SelectCategoryButton.h"
#include "minigames/memory/MemoryGameCard.h"

void GameStatics::Reset() {
    GlobalVariables::Reset();
    SoundManager::Reset();
    MenuManager::mainSceneLoadCount = 0;
    MiniGameMemoryGame::MemoryGameCard::board = nullptr;
    AdsManager::Reset();
    SelectCategoryButton::categorySelected.RemoveAllListeners();
    PlayProgress::stepTaken.RemoveAllListeners();
    ItemType::currentItemType = MiniGamesEnum::HiddenObject;
}
