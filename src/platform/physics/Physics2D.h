// Finds the trigger contacts among the enabled colliders at every fixed step and reports their
// begin and end to the behaviours of both objects; answers point and ray queries top-most first.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/objects/Ref.h"
#include "platform/physics/PairGrid.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {

class Collider2D;
class Rigidbody2D;

class Physics2D {
public:
    // The top-most collider at the point (the one drawn on top), or none.
    static Collider2D* OverlapPoint(Vec2 point);
    // Every collider at the point, top-most first.
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
    // The nearest collider along the ray, the top-most of those at the same distance. With a
    // zero direction it is the point query.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction,
                                float distance = std::numeric_limits<float>::infinity());

    // Contacts begun and ended since the last step, reported to both objects.
    void FixedStep();

private:
    friend class Collider2D;

    // A registered collider as it is placed now.
    struct Proxy {
        WorldShape shape;
        Collider2D* collider;
        Rigidbody2D* body;
        std::uint32_t serial;
        // Not on a body that is switched off.
        bool inWorld;
        // On a simulated body that is not static: able to start contacts.
        bool moves;
        bool trigger;
    };
    struct Contact {
        std::uint64_t key;
        Ref<Collider2D> first;
        Ref<Collider2D> second;
        // Found again in this step.
        bool touching = false;
        // Ended as one of its colliders was destroyed; dropped at the next step.
        bool gone = false;
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void EndContactsOf(Collider2D& collider);
    void ListContactsByCollider();

    void PlaceColliders();
    void FindPairs();
    std::size_t TablePlace(std::uint64_t key) const;
    void IndexContacts();
    Contact* Known(std::uint64_t key);
    std::vector<RaycastHit2D> Hits(Vec2 origin, Vec2 direction, float distance);
    static bool MayTouch(const Proxy& a, const Proxy& b);
    static void Report(const Contact& contact, bool begin);
    static void Deliver(Collider2D& receiver, Collider2D& other, bool begin);

    std::vector<Collider2D*> colliders;
    std::uint32_t nextSerial = 1;
    // Reused from step to step so a step does not allocate.
    std::vector<Proxy> proxies;
    // The bounds of the colliders in the world, by slot, and the search for those that meet.
    std::vector<PairGrid::Box> boxes;
    PairGrid grid;
    std::vector<Contact> begun;
    std::vector<Contact> ended;
    std::vector<Contact> merged;
    // In key order, so that a step finds a pair's contact quickly and reports in a fixed order.
    std::vector<Contact> contacts;
    // An open-addressed table of the contacts by key, made anew each step: a pair's contact is
    // one or two probes away. An empty place holds key 0, which no pair has.
    std::vector<std::uint64_t> tableKeys;
    std::vector<std::uint32_t> tableContacts;
    // The places in contacts of each collider's contacts, in key order, made when the first
    // collider is destroyed after a step: destroying many then looks at each contact once.
    std::vector<std::uint32_t> contactsByCollider;
    std::vector<Collider2D*> listedColliders;
    // The number of the index of contacts by collider, 0 while there is none for this step.
    std::uint32_t contactsListing = 0;
    std::uint32_t lastListing = 0;
};

} // namespace platform
