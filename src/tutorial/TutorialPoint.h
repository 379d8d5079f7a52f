// A tutorial step's point that rides on something made or changed at run time (a listed entry,
// a block of the board, the next button to press): after each frame's updates it takes its
// spot, by default the point `pointAt` of the rectangle (in fractions, the middle unless set) of
// `parent`'s first active child named in `childNames`, or with no names of its child
// `childIndex`, or of the first child whose button takes touches. With no spot it stays put,
// and a hint that needs it waits.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"

#include <optional>
#include <string>
#include <vector>

class TutorialPoint : public platform::Behaviour {
public:
    using Super = platform::Behaviour;

    platform::Ref<platform::GameObject> parent;
    std::vector<std::string> childNames;
    int childIndex = 0;
    // Instead of names or an index: the first active child whose button is interactable.
    bool firstInteractable = false;
    // Where on the target the hand goes; below the middle leaves the target in sight.
    platform::Vec2 pointAt{0.5f, 0.5f};
    // The hand's turn in degrees on this point: 180 reaches down from above, for a target by the
    // screen's bottom edge.
    float handAngle = 0;

    // The object followed now; null when there is none.
    virtual platform::GameObject* Target() const;
    // Where the point goes now, in world space; nothing while there is nowhere to point.
    virtual std::optional<platform::Vec3> Spot() const;

    static void Describe(platform::TypeInfo& type);

protected:
    // The point `pointAt` of an object's rectangle, or its position when it has none.
    std::optional<platform::Vec3> SpotOn(const platform::GameObject& target) const;
    void LateUpdate() override;
};
