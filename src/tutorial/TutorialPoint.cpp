/*
 * Moves a point onto a child chosen at run time: Target picks the object, Spot turns it into a
 * world position through SpotOn, and LateUpdate goes there. Nothing is kept between calls, so a
 * child added, renamed or switched off counts from the next call on. Target and Spot are virtual,
 * so a derived point can replace the choice or the place and keep the rest.
 */
#include "tutorial/TutorialPoint.h"

#include "platform/content/TypeInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectLayout.h"

using namespace platform;

void TutorialPoint::Describe(TypeInfo& type) {
    type.Field("parent", &TutorialPoint::parent);
    type.Field("childNames", &TutorialPoint::childNames);
    type.Field("childIndex", &TutorialPoint::childIndex);
    type.Field("firstInteractable", &TutorialPoint::firstInteractable);
    type.Field("pointAt", &TutorialPoint::pointAt);
    type.Field("handAngle", &TutorialPoint::handAngle);
}

GameObject* TutorialPoint::Target() const {
    if (!parent || !parent->activeInHierarchy()) return nullptr;
    auto live = [](const GameObject* child) {
        // A child already marked for destruction can still be in the list, and the hand must not
        // settle on it.
        return child && child->activeInHierarchy() && !child->isDestroyPending();
    };
    if (firstInteractable) {
        for (const auto& child : parent->children())
            if (auto* button = child->GetComponent<Button>();
                live(child.get()) && button && button->isActiveAndEnabled() && button->interactable)
                return child.get();
        return nullptr;
    }
    if (childNames.empty()) {
        GameObject* child = parent->GetChild(childIndex);
        return live(child) ? child : nullptr;
    }
    // The children's order decides, not that of the names: names B, A with children A, B give A.
    for (const auto& child : parent->children())
        for (const auto& name : childNames)
            if (child->name() == name && live(child.get())) return child.get();
    return nullptr;
}

std::optional<Vec3> TutorialPoint::Spot() const {
    GameObject* target = Target();
    if (!target) return std::nullopt;
    return SpotOn(*target);
}

std::optional<Vec3> TutorialPoint::SpotOn(const GameObject& target) const {
    Vec3 at = target.position();
    if (!target.rect()) return at;
    // A rectangle's pivot may sit in a corner.
    Rect world = RectLayout::WorldRect(target);
    // A rectangle starting at x 2 and 4 wide, with pointAt.x 0.25, gives x 3.
    return Vec3{world.min.x + world.width() * pointAt.x, world.min.y + world.height() * pointAt.y,
                at.z};
}

void TutorialPoint::LateUpdate() {
    if (std::optional<Vec3> spot = Spot()) gameObject()->SetPosition(*spot);
}
