#include "book/BookTypes.h"

#include "book/SpellBook.h"

#include "platform/content/TypeRegistry.h"

void RegisterBookTypes(platform::TypeRegistry& types) {
    types.Register<SpellBook>("SpellBook");
}
