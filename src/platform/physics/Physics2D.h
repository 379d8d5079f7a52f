// Finds the trigger contacts among the enabled colliders at every fixed step and reports their
// begin and end to the behaviours of both objects; answers point and ray queries top-most first.
#pragma once

#include "platform/EngineSystem.h"
#include "platform/Ref.h"
#include "platform/Vec2.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Collider2D;
class Rigidbody2D;

class Physics2D : public EngineSystem {
public:
    // The top-most collider at the point (the one drawn on top), or none.
    static Collider2D* OverlapPoint(Vec2 point);
    // Every collider at the point, top-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // The nearest collider along the ray, the top-most of those at the same distance. With a
    // zero direction it is the point query.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity());

    void FixedStep() override;

private:
    friend class Collider2D;

    // A collider that takes part this step, as it is placed now.
    struct Proxy {
        Collider2D* collider;
        Rigidbody2D* body;
        // On a simulated body that is not static: able to start contacts.
        bool moves;
        WorldShape shape;
        WorldShape::Bounds bounds;
    };
    struct Pair {
        std::uint64_t key;
        Collider2D* first;
        Collider2D* second;
    };
    struct Contact {
        std::uint64_t key;
        Ref<Collider2D> first;
        Ref<Collider2D> second;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void EndContactsOf(Collider2D& collider);

    void PlaceColliders();
    void FindPairs();
    std::vector<RaycastHit2D> Hits(Vec2 origin, Vec2 direction, float distance);
    static bool MayTouch(const Proxy& a, const Proxy& b);
    static void Report(const Contact& contact, bool begin);
    static void Deliver(Collider2D& receiver, Collider2D& other, bool begin);

    std::vector<Collider2D*> colliders;
    std::uint32_t nextSerial = 1;
    // Reused from step to step so a step does not allocate.
    std::vector<Proxy> proxies;
    std::vector<Pair> pairs;
    std::vector<Contact> contacts;
    std::vector<Contact> kept;
};

} // namespace platform
