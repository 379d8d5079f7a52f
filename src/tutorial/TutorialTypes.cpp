/*
 * Ties each tutorial component class to the string content uses for it, so a class can be renamed
 * freely, while changing a string leaves content with the old one unmatched.
 */
#include "tutorial/TutorialTypes.h"

#include "tutorial/FirstPlayHint.h"
#include "tutorial/IdleHint.h"
#include "tutorial/TutorialAnimEvents.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPoint.h"

#include "platform/content/TypeRegistry.h"

void RegisterTutorialTypes(platform::TypeRegistry& types) {
    types.Register<TutorialController>("TutorialController");
    types.Register<TutorialAnimEvents>("TutorialAnimEvents");
    types.Register<FirstPlayHint>("FirstPlayHint");
    types.Register<TutorialPoint>("TutorialPoint");
    types.Register<IdleHint>("IdleHint");
}
