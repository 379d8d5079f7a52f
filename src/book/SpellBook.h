// The spell book: one recipe a page, turned by two buttons or a swipe across the book, showing
// the creature, its ingredients and whether the creature is (golden) in the collection.
#pragma once

#include "brewing/PotionRecipe.h"

#include "platform/input/IBeginDragHandler.h"
#include "platform/input/IDragHandler.h"
#include "platform/input/IEndDragHandler.h"
#include "platform/math/Vec2.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/ui/Image.h"

#include <vector>

class SpellBook : public platform::Behaviour,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler {
public:
    platform::Ref<platform::Image> creatureImage;
    // One per group; child 0 is left alone, children 1, 2, ... show the group's tasks.
    std::vector<platform::Ref<platform::GameObject>> ingredientsHolders;
    platform::Ref<platform::GameObject> unlocked;
    platform::Ref<platform::GameObject> unlockedGolden;
    platform::Ref<platform::GameObject> buttonNextPage;
    platform::Ref<platform::GameObject> buttonPreviousPage;
    std::vector<platform::Ref<PotionRecipe>> potionRecipes;

    platform::Vec2 beginDragPoint;
    // The current drag has made its one turn, or tried to.
    bool swiped = false;
    float swipeTreshold = 85; // screen pixels
    int currentPage = 0;
    platform::RoutineHandle crtn;
    // The open page is filled and a turn may start.
    bool pageTurned = false;

    PotionRecipe* currentRecipe() const { return potionRecipes.at(currentPage).Get(); }

    void BookNextPage();
    void BookPreviousPage();
    // Fills the page after the delay; the caller starts it.
    platform::Routine SetContent(int index, float delay);

    void OnBeginDrag(platform::PointerEventData& data) override;
    void OnDrag(platform::PointerEventData& data) override;
    void OnEndDrag(platform::PointerEventData& data) override;

    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    // Starts the fill of the page just turned to, after the turn's animation and sound.
    void Turn(const std::string& state);
    void FillGroup(const PotionRecipe& recipe, int group);
};
