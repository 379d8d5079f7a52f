// Finds the trigger contacts among the enabled colliders at every fixed step and reports their
// begin and end to the behaviours of both objects; answers point and ray queries top-most first.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/objects/Ref.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/WorldShape.h"

#include <cstdint>
#include <limits>
#include <utility>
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
    };

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void EndContactsOf(Collider2D& collider);

    void PlaceColliders();
    void FindPairs();
    void FillGrid();
    void PairsInCells();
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
    // A grid of square cells over the colliders' bounds, about one collider wide, so that a
    // collider is compared only with those in its cells whatever the crowd's extent.
    std::vector<WorldShape::Bounds> bounds;
    WorldShape::Bounds field;
    float cell = 1;
    int columns = 0;
    int rows = 0;
    // Each cell's colliders, cell after cell, with their bounds at hand; and where each cell's
    // run starts.
    struct CellEntry {
        WorldShape::Bounds bounds;
        std::uint32_t slot;
    };
    std::vector<std::uint32_t> cellStart;
    std::vector<CellEntry> cellEntries;
    // Slots of the pairs whose bounds overlap.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> candidates;
    std::vector<Contact> begun;
    std::vector<Contact> ended;
    std::vector<Contact> merged;
    // In key order, so that a step finds a pair's contact quickly and reports in a fixed order.
    std::vector<Contact> contacts;
    // An open-addressed table of the contacts by key, made anew each step: a pair's contact is
    // one or two probes away. An empty place holds key 0, which no pair has.
    std::vector<std::uint64_t> tableKeys;
    std::vector<std::uint32_t> tableContacts;
};

} // namespace platform
