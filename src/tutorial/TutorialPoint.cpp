/*
 * After each frame's updates, moves its own object onto a target that is looked up afresh every
 * time, so no pointer to a child is kept between frames.
 */
#include "tutorial/TutorialPoint.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/RectLayout.h"

using namespace platform;

void TutorialPoint::Describe(TypeInfo& type) {
    type.Field("parent", &TutorialPoint::parent);
    type.Field("childNames", &TutorialPoint::childNames);
    type.Field("childIndex", &TutorialPoint::childIndex);
}

GameObject* TutorialPoint::Target() const {
    if (!parent) return nullptr;
    if (childNames.empty()) return parent->GetChild(childIndex);
    // Children are tried in their own order, so the order of the names does not matter. A child
    // already marked for destruction is passed over, which lets a replacement of the same name be
    // found.
    for (const auto& child : parent->children())
        for (const auto& name : childNames)
            if (child->name() == name && !child->isDestroyPending()) return child.get();
    return nullptr;
}

void TutorialPoint::LateUpdate() {
    GameObject* target = Target();
    if (!target) return;
    // The middle of a rectangle, whose pivot may sit in a corner.
    Vec3 at = target->position();
    if (target->rect()) {
        // Corners (2, 4) and (6, 10) give the middle (4, 7); the depth stays the target's own.
        Rect world = RectLayout::WorldRect(*target);
        Vec2 middle = (world.min + world.max) * 0.5f;
        at = {middle.x, middle.y, at.z};
    }
    gameObject()->SetPosition(at);
}
