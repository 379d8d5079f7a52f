// The menu manager's choice of the open page's recipe belongs to the book, which the menus do not
// know: the book defines it here and adds it to the menu manager's operations.
#include "book/SpellBook.h"

#include "audio/SoundManager.h"
#include "core/GlobalVariables.h"
#include "core/MenuManager.h"
#include "core/SceneLookup.h"
#include "core/Timer.h"

#include "platform/animation/Animator.h"

void MenuManager::SelectPotionRecipe(SpellBook* book) {
    GlobalVariables::lastCreatureUnlocked.clear();
    StopTouches();
    GlobalVariables::ChoosePotionRecipe(*SceneLookup::Required(book, "book").currentRecipe());
    SceneLookup::Required(book->GetComponentInChildren<platform::Animator>(), "book")
        .Play("BookClose");
    if (SoundManager* sounds = SoundManager::Instance()) sounds->Play_SoundFX(AudioName::Correct2);
    Timer::Schedule(*this, 1, [this] { LoadAdequateScene("06_PotionMaking"); });
}
