/*
 * Finds the tutorial's target by using the first chosen index as a child position under the
 * objects' holder, and gives null while a link is missing.
 */
#include "minigames/hidden/ListedObjectPoint.h"

#include "platform/content/TypeInfo.h"

using namespace platform;

void ListedObjectPoint::Describe(TypeInfo& type) {
    type.Field("manager", &ListedObjectPoint::manager);
}

GameObject* ListedObjectPoint::Target() const {
    if (!manager || manager->chosenItems.empty() || !manager->hiddenObjectsHolder) return nullptr;
    GameObject* root = manager->hiddenObjectsHolder->GetChild(manager->chosenItems.front());
    return root ? root->Find("AnimationHolder/ItemImage") : nullptr;
}
