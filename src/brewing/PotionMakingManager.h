// The cauldron level: the mini-game buttons until every group is played, then the won
// ingredients offered one at a time for the cauldron, the brew, and its creature or monster.
#pragma once

#include "brewing/LevelManagerBase.h"
#include "brewing/MiniGamesEnum.h"

#include "platform/animation/Animator.h"
#include "platform/content/Template.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Picture.h"

#include <string>
#include <vector>

class PotionRecipe;

class PotionMakingManager : public LevelManagerBase {
public:
    platform::Ref<platform::Animator> gameplayAnimator;
    platform::Ref<platform::GameObject> characterHolder;
    platform::Ref<platform::GameObject> creaturesHolder;
    platform::Ref<platform::GameObject> monstersHolder;
    // Child i is the button of group i.
    platform::Ref<platform::GameObject> miniGamesButtonsHolder;
    // Its first child is the item on offer.
    platform::Ref<platform::GameObject> collectedItemsHolder;
    platform::Ref<platform::Template> collectedItemTemplate;
    platform::Ref<platform::Collider2D> itemsTarget;
    platform::Ref<platform::GameObject> topLimit;
    // Indexed by the digit that ends a potion picture's name.
    std::vector<platform::Ref<platform::Picture>> potionSprites;
    platform::Ref<platform::Picture> herbsSprite;
    platform::Ref<platform::GameObject> character;

    void PhaseOneActions(int compleatedAction);
    void LevelDone();
    void SetPotionSprite(int index);
    void SaveCreatureForCollection(const std::string& creatureName);

    using Super = LevelManagerBase;
    static void Describe(platform::TypeInfo& type);

protected:
    void Awake() override;

private:
    platform::Routine Initialize();
    platform::Routine CLevelDone();
    void ShowLastResult();
    // A recipe needs a group for each game; the brew goes on without the missing ones.
    void CheckGroups() const;
    void MarkPlayedGames();
    void CreateCharacter();
    void CreateCollectedItem(platform::Picture* picture, MiniGamesEnum kind);
    // Places the recipe's template under the holder, named as it is saved; none when the recipe
    // has none to place.
    platform::GameObject* PlaceResult(const PotionRecipe* recipe, platform::GameObject& holder);
    void PlayBelow(std::string_view child, const std::string& state);
    platform::GameObject& ButtonsMenu() const;
};
