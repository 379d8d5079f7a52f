#include "platform/physics/Physics2D.h"

#include "platform/Engine.h"
#include "platform/Guard.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint64_t KeyOf(std::uint32_t first, std::uint32_t second) {
    return std::uint64_t{first} << 32 | second;
}

} // namespace

void Physics2D::Add(Collider2D& collider) {
    if (collider.slot >= 0) return;
    if (collider.serial == 0) collider.serial = nextSerial++;
    collider.slot = static_cast<int>(colliders.size());
    colliders.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    if (collider.slot < 0) return;
    Collider2D* last = colliders.back();
    colliders[collider.slot] = last;
    last->slot = collider.slot;
    colliders.pop_back();
    collider.slot = -1;
}

void Physics2D::EndContactsOf(Collider2D& collider) {
    Remove(collider);
    std::vector<Contact> ended;
    std::erase_if(contacts, [&](Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        ended.push_back(std::move(contact));
        return true;
    });
    for (const Contact& contact : ended)
        Report(contact, false);
}

void Physics2D::PlaceColliders() {
    proxies.clear();
    for (Collider2D* collider : colliders) {
        Rigidbody2D* body = collider->attachedRigidbody();
        if (body && !body->simulated) continue;
        WorldShape shape = collider->Placed();
        proxies.push_back({collider, body, body && body->bodyType != Rigidbody2D::BodyType::Static,
                           shape, shape.bounds()});
    }
}

bool Physics2D::MayTouch(const Proxy& a, const Proxy& b) {
    if (!a.moves && !b.moves) return false;
    // Colliders of one body move together and never touch each other.
    if (a.body == b.body) return false;
    return a.collider->isTrigger || b.collider->isTrigger;
}

// Sort and sweep along x: only boxes whose x ranges overlap are compared.
void Physics2D::FindPairs() {
    std::sort(proxies.begin(), proxies.end(),
              [](const Proxy& a, const Proxy& b) { return a.bounds.min.x < b.bounds.min.x; });
    pairs.clear();
    for (size_t i = 0; i < proxies.size(); ++i) {
        const Proxy& a = proxies[i];
        for (size_t j = i + 1; j < proxies.size() && proxies[j].bounds.min.x <= a.bounds.max.x;
             ++j) {
            const Proxy& b = proxies[j];
            if (b.bounds.min.y > a.bounds.max.y || a.bounds.min.y > b.bounds.max.y) continue;
            if (!MayTouch(a, b) || !a.shape.Overlaps(b.shape)) continue;
            bool aFirst = a.collider->serial < b.collider->serial;
            Collider2D* first = aFirst ? a.collider : b.collider;
            Collider2D* second = aFirst ? b.collider : a.collider;
            pairs.push_back({KeyOf(first->serial, second->serial), first, second});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const Pair& a, const Pair& b) { return a.key < b.key; });
}

void Physics2D::FixedStep() {
    PlaceColliders();
    FindPairs();
    // Both lists are in key order: one merge tells the contacts that end, go on and begin.
    std::vector<Contact> ended;
    std::vector<Contact> begun;
    kept.clear();
    size_t old = 0;
    for (const Pair& pair : pairs) {
        for (; old < contacts.size() && contacts[old].key < pair.key; ++old)
            ended.push_back(std::move(contacts[old]));
        if (old < contacts.size() && contacts[old].key == pair.key) {
            kept.push_back(std::move(contacts[old++]));
            continue;
        }
        begun.push_back({pair.key, pair.first, pair.second});
        kept.push_back(begun.back());
    }
    for (; old < contacts.size(); ++old)
        ended.push_back(std::move(contacts[old]));
    contacts.swap(kept);
    // The lists are final before any callback runs, so callbacks may switch colliders freely;
    // what they change is seen at the next step.
    for (const Contact& contact : ended)
        Report(contact, false);
    for (const Contact& contact : begun)
        Report(contact, true);
}

void Physics2D::Report(const Contact& contact, bool begin) {
    if (contact.first && contact.second) Deliver(*contact.first, *contact.second, begin);
    if (contact.first && contact.second) Deliver(*contact.second, *contact.first, begin);
}

// Objects waiting to be destroyed hear of no more contacts.
void Physics2D::Deliver(Collider2D& receiver, Collider2D& other, bool begin) {
    GameObject& object = *receiver.gameObject();
    if (object.IsDestroyPending()) return;
    Ref<Collider2D> otherAlive{&other};
    auto& components = object.components();
    for (size_t i = 0; i < components.size() && otherAlive; ++i) {
        auto* behaviour = dynamic_cast<Behaviour*>(components[i].get());
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        if (begin)
            Guarded(behaviour, "OnTriggerEnter2D", [&] { behaviour->OnTriggerEnter2D(other); });
        else
            Guarded(behaviour, "OnTriggerExit2D", [&] { behaviour->OnTriggerExit2D(other); });
    }
}

std::vector<RaycastHit2D> Physics2D::Hits(Vec2 origin, Vec2 direction, float distance) {
    if (float length = direction.Length(); length > 0) direction = direction / length;
    PlaceColliders();
    struct Ranked {
        RaycastHit2D hit;
        DrawOrder::Key order;
    };
    std::vector<Ranked> ranked;
    for (const Proxy& proxy : proxies) {
        std::optional<float> entry = proxy.shape.RayEntry(origin, direction);
        if (!entry || *entry > distance) continue;
        ranked.push_back({{proxy.collider, origin + direction * *entry, *entry},
                          DrawOrder::Of(*proxy.collider->gameObject())});
    }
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
    return Raycast(point, {}).collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point) {
    std::vector<Collider2D*> found;
    for (const RaycastHit2D& hit : Engine::Current().System<Physics2D>().Hits(point, {}, 0))
        found.push_back(hit.collider);
    return found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    std::vector<RaycastHit2D> hits =
        Engine::Current().System<Physics2D>().Hits(origin, direction, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace platform
