/*
 * Makes the dress-up types known to a registry under fixed names, in one call that keeps no state
 * of its own.
 */
#include "dressup/DressUpTypes.h"

#include "dressup/CapeDataStructure.h"
#include "dressup/Character.h"
#include "dressup/CharacterSelection.h"
#include "dressup/DataHolder.h"
#include "dressup/DressUpLevelManager.h"
#include "dressup/ItemState.h"
#include "dressup/PopUpSelectItem.h"
#include "dressup/ScrollRectSnapController.h"
#include "dressup/SelectCategoryButton.h"

#include "platform/content/TypeRegistry.h"

// Each string repeats its class name. Item has a Describe too but is not registered here: it
// occurs as an element of DataHolder's list.
void RegisterDressupTypes(platform::TypeRegistry& types) {
    types.Register<ScrollRectSnapController>("ScrollRectSnapController");
    types.Register<CharacterSelection>("CharacterSelection");
    types.Register<CapeDataStructure>("CapeDataStructure");
    types.Register<DataHolder>("DataHolder");
    types.Register<ItemState>("ItemState");
    types.Register<SelectCategoryButton>("SelectCategoryButton");
    types.Register<PopUpSelectItem>("PopUpSelectItem");
    types.Register<Character>("Character");
    types.Register<DressUpLevelManager>("DressUpLevelManager");
}
