#include "dressup/DressUpTypes.h"

#include "dressup/CharacterSelection.h"
#include "dressup/ScrollRectSnapController.h"

#include "platform/content/TypeRegistry.h"

void RegisterDressupTypes(platform::TypeRegistry& types) {
    types.Register<ScrollRectSnapController>("ScrollRectSnapController");
    types.Register<CharacterSelection>("CharacterSelection");
}
