// Base of the 2D trigger shapes: placed with its object's world transform and reported by
// Physics2D while the collider is enabled on an active object.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/objects/Behaviour.h"
#include "platform/objects/Ref.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>

namespace platform {

class Rigidbody2D;

class Collider2D : public Behaviour {
public:
    // Contacts are reported for pairs where at least one of the two is a trigger.
    bool isTrigger = false;
    // The shape's centre in the object's own units.
    Vec2 offset{};

    // The shape where the object stands now, in world units.
    virtual WorldShape Placed() const = 0;
    // The body on the collider's own object, if any.
    Rigidbody2D* attachedRigidbody() const { return body.Get(); }

    static void Describe(TypeInfo& type);

protected:
    // Where the shape's centre lands in the world, with the object's world turn (as a unit
    // vector) and scale.
    struct Frame {
        Vec2 center;
        Vec2 axis;
        Vec2 scale;
    };
    Frame WorldFrame() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    friend class Rigidbody2D;

    // Looked up when the collider is switched on and when a body joins the object, not at
    // every step: a lookup tries each component of the object.
    void FindBody();

    Ref<Rigidbody2D> body;
    int slot = -1;
    // Orders contacts the same way on every run, unlike addresses.
    std::uint32_t serial = 0;
    // The turn of the last placing: most colliders keep theirs, and a sine and cosine at every
    // step is a good part of placing one.
    mutable float turnDegrees = 0;
    mutable Vec2 turnAxis{1, 0};
    // Where this collider's contacts are listed in the physics' index of contacts by collider,
    // valid while contactsListed is the index's number.
    std::uint32_t contactsListed = 0;
    std::uint32_t contactsFrom = 0;
    std::uint32_t contactsCount = 0;
};

} // namespace platform
