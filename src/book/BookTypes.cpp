/*
 * Registers three book types by name and adds to MenuManager the operation that takes a book.
 */
#include "book/BookTypes.h"

#include "book/CardFlipHelper.h"
#include "book/CollectionManager.h"
#include "book/SpellBook.h"
#include "core/MenuManager.h"

#include "platform/content/ComponentArgument.h"
#include "platform/content/TypeRegistry.h"

void RegisterBookTypes(platform::TypeRegistry& types) {
    types.Register<CardFlipHelper>("CardFlipHelper");
    types.Register<CollectionManager>("CollectionManager");
    types.Register<SpellBook>("SpellBook");
    types.Extend<MenuManager>([](platform::TypeInfo& type) {
        // The cast spells out the exact signature, which picks the SpellBook version should the
        // name have overloads.
        type.Operation("SelectPotionRecipe", static_cast<void (MenuManager::*)(SpellBook*)>(
                                                 &MenuManager::SelectPotionRecipe));
    });
}
