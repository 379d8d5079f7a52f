/*
 * Turns overlaps between colliders into enter and exit callbacks, and answers point and ray
 * queries. Each fixed step copies the colliders into proxies, pairs them through the grid and
 * compares the result with the contacts kept from the step before: new pairs begin, missing ones
 * end, and both are reported once the lists are settled. Contacts stay sorted by a key made of the
 * two serials, which fixes the order of events. Queries fill the same proxies afresh, so they see
 * where objects stand now. A destroyed collider ends its contacts at once, through an index built
 * on demand.
 */
#include "platform/physics/Physics2D.h"

#include "platform/Engine.h"
#include "platform/objects/Guard.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace platform {

namespace {

std::uint64_t KeyOf(std::uint32_t first, std::uint32_t second) {
    // With the smaller serial in the upper half, keys sort by it first and by the larger one
    // second. Two different serials are never both 0, so no pair has the key 0, which marks a free
    // place in the table.
    return std::uint64_t{first} << 32 | second;
}

} // namespace

void Physics2D::Add(Collider2D& collider) {
    if (collider.slot >= 0) return;
    // The serial outlives switching off and on, so a collider's keys stay the same while its slot
    // may change.
    if (collider.serial == 0) collider.serial = nextSerial++;
    collider.slot = static_cast<int>(colliders.size());
    colliders.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    if (collider.slot < 0) return;
    // The last collider fills the hole: taking slot 1 out of five moves slot 4 there. The slot is
    // set to -1 at the very end because the collider may itself be the last one.
    Collider2D* last = colliders.back();
    colliders[collider.slot] = last;
    last->slot = collider.slot;
    colliders.pop_back();
    collider.slot = -1;
}

// The contacts stay in place, marked gone, so that the index by collider stays right until the
// next step drops them.
void Physics2D::EndContactsOf(Collider2D& collider) {
    Remove(collider);
    if (contactsListing == 0) ListContactsByCollider();
    // A stamp from another listing means that no contact names this collider, and that its run and
    // count are stale.
    if (collider.contactsListed != contactsListing) return;
    // Every contact is marked gone before the first callback runs, so a callback that destroys the
    // other collider does not report the same contact again.
    std::vector<Contact> gone;
    for (std::uint32_t i = 0; i < collider.contactsCount; ++i) {
        Contact& contact = contacts[contactsByCollider[collider.contactsFrom + i]];
        if (contact.gone) continue;
        contact.gone = true;
        gone.push_back(contact);
    }
    for (const Contact& contact : gone)
        Report(contact, false);
}

// Counts each collider's contacts, gives each its run of places, then fills the runs in key
// order.
void Physics2D::ListContactsByCollider() {
    // A fresh number makes the stamps of earlier listings stale without a visit to each collider.
    contactsListing = ++lastListing;
    listedColliders.clear();
    auto sides = [](Contact& contact) {
        return std::array<Collider2D*, 2>{contact.first.Get(), contact.second.Get()};
    };
    for (Contact& contact : contacts)
        for (Collider2D* collider : sides(contact)) {
            if (!collider) continue;
            if (collider->contactsListed != contactsListing) {
                collider->contactsListed = contactsListing;
                collider->contactsCount = 0;
                listedColliders.push_back(collider);
            }
            ++collider->contactsCount;
        }
    // Counts of 2, 1 and 3 give runs starting at 0, 2 and 3. Each count restarts at 0 to serve as
    // the fill position and is back at its full value after the last loop.
    std::uint32_t from = 0;
    for (Collider2D* collider : listedColliders) {
        collider->contactsFrom = from;
        from += collider->contactsCount;
        collider->contactsCount = 0;
    }
    contactsByCollider.resize(from);
    for (std::uint32_t i = 0; i < contacts.size(); ++i)
        for (Collider2D* collider : sides(contacts[i]))
            if (collider)
                contactsByCollider[collider->contactsFrom + collider->contactsCount++] = i;
}

// Proxies stand at their colliders' slots, those off the world included: queries and the pair
// search pass over the ones in the world.
void Physics2D::PlaceColliders() {
    proxies.resize(colliders.size());
    for (size_t slot = 0; slot < colliders.size(); ++slot) {
        Collider2D* collider = colliders[slot];
        Rigidbody2D* body = collider->attachedRigidbody();
        // Without a body a collider is in the world but does not move, so two such colliders never
        // form a pair.
        proxies[slot] = {collider->Placed(),
                         collider,
                         body,
                         collider->serial,
                         !body || body->simulated,
                         body && body->bodyType != Rigidbody2D::BodyType::Static,
                         collider->isTrigger};
    }
}

bool Physics2D::MayTouch(const Proxy& a, const Proxy& b) {
    if (!a.moves && !b.moves) return false;
    // Colliders of one body move together and never touch each other.
    if (a.body == b.body) return false;
    return a.trigger || b.trigger;
}

// Only colliders whose bounds meet are compared.
void Physics2D::FindPairs() {
    boxes.clear();
    for (std::uint32_t slot = 0; slot < proxies.size(); ++slot)
        if (proxies[slot].inWorld) boxes.push_back({proxies[slot].shape.bounds(), slot});
    // Box ids are slots, so a candidate leads straight back to its proxies. The grid gives each
    // pair once, which keeps begun free of repeated keys.
    std::span<const PairGrid::Pair> candidates = grid.Find(boxes);
    IndexContacts();
    begun.clear();
    for (auto [slotA, slotB] : candidates) {
        const Proxy& a = proxies[slotA];
        const Proxy& b = proxies[slotB];
        if (!MayTouch(a, b) || !a.shape.Overlaps(b.shape)) continue;
        const Proxy& first = a.serial < b.serial ? a : b;
        const Proxy& second = a.serial < b.serial ? b : a;
        std::uint64_t key = KeyOf(first.serial, second.serial);
        if (Contact* known = Known(key))
            known->touching = true;
        else
            begun.push_back({key, first.collider, second.collider});
    }
}

std::size_t Physics2D::TablePlace(std::uint64_t key) const {
    // The mask acts as a remainder only because the table size is a power of two: 16 places give
    // the mask 15.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (tableKeys.size() - 1);
}

void Physics2D::IndexContacts() {
    // At least half the places stay free, so a probe always meets an empty one and stops: 8
    // contacts fit in 16 places, 9 need 32.
    std::size_t size = 16;
    while (size < contacts.size() * 2)
        size *= 2;
    // Only the keys are cleared, as a contact number is read only where the key is set.
    tableKeys.assign(size, 0);
    tableContacts.resize(size);
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        std::size_t place = TablePlace(contacts[i].key);
        while (tableKeys[place] != 0)
            place = (place + 1) & (size - 1);
        tableKeys[place] = contacts[i].key;
        tableContacts[place] = static_cast<std::uint32_t>(i);
    }
}

Physics2D::Contact* Physics2D::Known(std::uint64_t key) {
    for (std::size_t place = TablePlace(key); tableKeys[place] != 0;
         place = (place + 1) & (tableKeys.size() - 1))
        if (tableKeys[place] == key) return &contacts[tableContacts[place]];
    return nullptr;
}

void Physics2D::FixedStep() {
    PlaceColliders();
    FindPairs();
    // Contacts found again go on, the others end; those that begin are merged in key order.
    std::sort(begun.begin(), begun.end(),
              [](const Contact& a, const Contact& b) { return a.key < b.key; });
    ended.clear();
    merged.clear();
    auto next = begun.begin();
    // Both lists are in key order. With contacts 2, 7 and 9, of which 7 was not found again, and 4
    // begun, merged becomes 2, 4, 9 and ended holds 7.
    for (Contact& contact : contacts) {
        if (contact.gone) continue;
        if (!contact.touching) {
            ended.push_back(std::move(contact));
            continue;
        }
        // Copied rather than moved, since begun is still to be reported below.
        for (; next != begun.end() && next->key < contact.key; ++next)
            merged.push_back(*next);
        // Cleared for the next step, which has to find the pair again or the contact ends.
        contact.touching = false;
        merged.push_back(std::move(contact));
    }
    merged.insert(merged.end(), next, begun.end());
    contacts.swap(merged);
    // Merging moved the contacts, so the index no longer fits. It is dropped before the callbacks,
    // as one that destroys a collider needs a new listing.
    contactsListing = 0;
    // The lists are final before any callback runs, so callbacks may switch colliders freely;
    // what they change is seen at the next step.
    for (const Contact& contact : ended)
        Report(contact, false);
    for (const Contact& contact : begun)
        Report(contact, true);
}

void Physics2D::Report(const Contact& contact, bool begin) {
    if (contact.first && contact.second) Deliver(*contact.first, *contact.second, begin);
    // Both references are tested again because the callbacks of the first delivery have run in
    // between.
    if (contact.first && contact.second) Deliver(*contact.second, *contact.first, begin);
}

// Objects waiting to be destroyed hear of no more contacts. Callbacks may add components, so
// the list is walked by index; nothing is freed before the end of the frame.
void Physics2D::Deliver(Collider2D& receiver, Collider2D& other, bool begin) {
    GameObject& object = *receiver.gameObject();
    if (object.isDestroyPending()) return;
    auto& components = object.components();
    // The size is read anew each round, so components appended by a callback are reached in the
    // same delivery.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (begin)
            Guarded(behaviour, "OnTriggerEnter2D", [&] { behaviour->OnTriggerEnter2D(other); });
        else
            Guarded(behaviour, "OnTriggerExit2D", [&] { behaviour->OnTriggerExit2D(other); });
    }
}

std::vector<RaycastHit2D> Physics2D::Hits(Vec2 origin, Vec2 direction, float distance) {
    // With a unit direction, distances are world units: (3, 4) becomes (0.6, 0.8). A zero
    // direction, as the point queries pass, stays zero instead of being divided by 0.
    if (float length = direction.Length(); length > 0) direction = direction / length;
    PlaceColliders();
    struct Ranked {
        RaycastHit2D hit;
        DrawOrder::Key order;
    };
    std::vector<Ranked> ranked;
    for (const Proxy& proxy : proxies) {
        if (!proxy.inWorld) continue;
        std::optional<float> entry = proxy.shape.RayEntry(origin, direction);
        if (!entry || *entry > distance) continue;
        ranked.push_back({{proxy.collider, origin + direction * *entry, *entry},
                          DrawOrder::Of(*proxy.collider->gameObject())});
    }
    // Nearest first; at equal distance the greater draw order wins, and a full tie keeps the order
    // of the slots.
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
        return a.order > b.order;
    });
    std::vector<RaycastHit2D> hits;
    for (const Ranked& entry : ranked)
        hits.push_back(entry.hit);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point) {
    // Gives the first collider in the order of Hits, so among shapes entered at the same distance
    // the one with the greatest draw order is picked.
    return Raycast(point, {}).collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Collider2D*> found;
    for (const RaycastHit2D& hit : Engine::Current().physics().Hits(point, {}, 0))
        found.push_back(hit.collider);
    return found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    std::vector<RaycastHit2D> hits = Engine::Current().physics().Hits(origin, direction, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace platform
