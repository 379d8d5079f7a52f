/*
 * Ties each spell book and collection component to the name under which content refers to it.
 */
#include "book/BookTypes.h"

#include "book/CardFlipHelper.h"
#include "book/CollectionManager.h"
#include "book/SpellBook.h"

#include "platform/content/TypeRegistry.h"

void RegisterBookTypes(platform::TypeRegistry& types) {
    types.Register<CardFlipHelper>("CardFlipHelper");
    types.Register<CollectionManager>("CollectionManager");
    types.Register<SpellBook>("SpellBook");
}
