/*
 * Shows one recipe at a time and turns pages by button or swipe. Both turn methods first check
 * pageTurned and the end of the list, then move currentPage and call Turn, which plays the
 * animation and sound and starts SetContent for the new page. SetContent sets pageTurned again as
 * its last step, so a turn is refused until the one before it has finished.
 */
#include "book/SpellBook.h"

#include "audio/SoundManager.h"
#include "core/PlayProgress.h"
#include "core/SceneLookup.h"

#include "platform/animation/Animator.h"
#include "platform/content/TypeInfo.h"
#include "platform/input/PointerEventData.h"
#include "platform/services/Log.h"
#include "platform/ui/Screen.h"

using namespace platform;

void SpellBook::Awake() {
    // pageTurned is still false here, so no turn is accepted until this first fill has run to its
    // end.
    crtn = StartRoutine(SetContent(0, 0));
    buttonPreviousPage->SetActive(false);
}

Routine SpellBook::SetContent(int index, float delay) {
    // A turn passes 0.5, so the old content stays for that long; with the wait below, the next
    // turn is possible about one second after the press.
    co_await Seconds(delay);
    PotionRecipe& recipe =
        SceneLookup::Required(potionRecipes.at(index).Get(), "page " + std::to_string(index));
    creatureImage->picture = recipe.thumbnail.Get();
    for (int i = 0; i < static_cast<int>(ingredientsHolders.size()); ++i)
        FillGroup(recipe, i);
    bool found = recipe.Unlocked();
    unlocked->SetActive(found);
    unlockedGolden->SetActive(found && recipe.UnlockedGolden());
    co_await Seconds(0.5);
    pageTurned = true;
}

void SpellBook::FillGroup(const PotionRecipe& recipe, int group) {
    GameObject& holder =
        SceneLookup::Required(ingredientsHolders[group].Get(), "ingredientsHolders");
    const MiniGameTasks* tasks = group < static_cast<int>(recipe.ingredients.size())
                                     ? recipe.ingredients[group].Get()
                                     : nullptr;
    if (!tasks)
        Log::Error("'" + recipe.resourcePath() + "' has no ingredient group " +
                   std::to_string(group));
    // A missing group counts as zero tasks, which hides each picture from child 1 on.
    int count = tasks ? static_cast<int>(tasks->miniGameTasks.size()) : 0;
    // A group of fewer tasks than the holder has pictures leaves the rest hidden.
    for (int k = 1; k < holder.childCount(); ++k) {
        // Child k shows task k - 1: with two tasks, children 1 and 2 are visible and child 3 is
        // hidden.
        GameObject& slot = *holder.GetChild(k);
        slot.SetActive(k - 1 < count);
        if (k - 1 < count)
            SceneLookup::On<Image>(slot, slot.path()).picture =
                tasks->miniGameTasks[k - 1].taskItem.Get();
    }
}

void SpellBook::BookNextPage() {
    // The cast to int matters for an empty book: the bound becomes -1, where unsigned arithmetic
    // would wrap to a huge number.
    if (currentPage >= static_cast<int>(potionRecipes.size()) - 1 || !pageTurned) return;
    buttonPreviousPage->SetActive(true);
    pageTurned = false;
    ++currentPage;
    PlayProgress::Step();
    Turn("BookNextPage");
    if (currentPage + 1 == static_cast<int>(potionRecipes.size())) buttonNextPage->SetActive(false);
}

void SpellBook::BookPreviousPage() {
    if (currentPage <= 0 || !pageTurned) return;
    buttonNextPage->SetActive(true);
    pageTurned = false;
    --currentPage;
    PlayProgress::Step();
    Turn("BookPreviousPage");
    if (currentPage == 0) buttonPreviousPage->SetActive(false);
}

void SpellBook::Turn(const std::string& state) {
    SceneLookup::Required(GetComponentInChildren<Animator>(), gameObject()->path())
        .Play(state, 0, 0);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->Play_SoundFX(AudioName::BookNextPage);
    // Stopped first, so that an earlier fill cannot write its page over the new one or set
    // pageTurned too soon.
    StopRoutine(crtn);
    crtn = StartRoutine(SetContent(currentPage, 0.5f));
}

void SpellBook::OnBeginDrag(PointerEventData& data) {
    beginDragPoint = data.position;
}

void SpellBook::OnDrag(PointerEventData& data) {
    if (swiped) return;
    // Positive when the pointer has moved left, which turns forward. From x 500 to x 400 with a
    // reference pixel of 1 gives 100, more than 85, so the page turns.
    float d = (beginDragPoint.x - data.position.x) / platform::Screen::ReferencePixel();
    if (d > swipeTreshold) {
        BookNextPage();
        swiped = true;
    }
    if (d < -swipeTreshold) {
        BookPreviousPage();
        swiped = true;
    }
}

void SpellBook::OnEndDrag(PointerEventData&) {
    swiped = false;
}

void SpellBook::Describe(platform::TypeInfo& type) {
    type.Field("creatureImage", &SpellBook::creatureImage);
    type.Field("ingredientsHolders", &SpellBook::ingredientsHolders);
    type.Field("unlocked", &SpellBook::unlocked);
    type.Field("unlockedGolden", &SpellBook::unlockedGolden);
    type.Field("buttonNextPage", &SpellBook::buttonNextPage);
    type.Field("buttonPreviousPage", &SpellBook::buttonPreviousPage);
    type.Field("potionRecipes", &SpellBook::potionRecipes);
    type.Operation("BookNextPage", &SpellBook::BookNextPage);
    type.Operation("BookPreviousPage", &SpellBook::BookPreviousPage);
}
