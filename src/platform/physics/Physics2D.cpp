#include "platform/physics/Physics2D.h"

#include "platform/Engine.h"
#include "platform/objects/Guard.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/DrawOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

std::uint64_t KeyOf(std::uint32_t first, std::uint32_t second) {
    return std::uint64_t{first} << 32 | second;
}

int CellOf(float at, float from, float cell, int cells) {
    return std::clamp(static_cast<int>((at - from) / cell), 0, cells - 1);
}

bool BoundsOverlap(const WorldShape::Bounds& a, const WorldShape::Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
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
    std::vector<Contact> gone;
    std::erase_if(contacts, [&](Contact& contact) {
        if (contact.first != &collider && contact.second != &collider) return false;
        gone.push_back(std::move(contact));
        return true;
    });
    for (const Contact& contact : gone)
        Report(contact, false);
}

// Proxies stand at their colliders' slots, those off the world included.
void Physics2D::PlaceColliders() {
    proxies.resize(colliders.size());
    for (size_t slot = 0; slot < colliders.size(); ++slot) {
        Collider2D* collider = colliders[slot];
        Rigidbody2D* body = collider->attachedRigidbody();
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

// Pairs are looked for cell by cell in a grid over the colliders in the world, so the work
// grows with the number of colliders and contacts, not with how far the crowd spreads.
void Physics2D::FindPairs() {
    FillGrid();
    PairsInCells();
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

void Physics2D::FillGrid() {
    constexpr float far = std::numeric_limits<float>::infinity();
    field = {{far, far}, {-far, -far}};
    bounds.resize(proxies.size());
    float extents = 0;
    std::size_t placed = 0;
    for (std::size_t slot = 0; slot < proxies.size(); ++slot) {
        if (!proxies[slot].inWorld) continue;
        const WorldShape::Bounds box = bounds[slot] = proxies[slot].shape.bounds();
        field.min = {std::min(field.min.x, box.min.x), std::min(field.min.y, box.min.y)};
        field.max = {std::max(field.max.x, box.max.x), std::max(field.max.y, box.max.y)};
        extents += std::max(box.max.x - box.min.x, box.max.y - box.min.y);
        ++placed;
    }
    columns = rows = 1;
    const float width = field.max.x - field.min.x;
    const float height = field.max.y - field.min.y;
    // A cell as wide as the colliders are on average; no more cells than a few per collider,
    // so a sparse field costs no more than a crowded one.
    cell = placed ? extents / static_cast<float>(placed) : 0;
    if (cell <= 0 || !std::isfinite(cell)) cell = std::max({width, height, 1.0f});
    const double most = 4.0 * static_cast<double>(placed) + 16;
    if (std::isfinite(width) && std::isfinite(height)) {
        while ((std::floor(width / cell) + 1) * (std::floor(height / cell) + 1) > most)
            cell *= 2;
        columns = static_cast<int>(width / cell) + 1;
        rows = static_cast<int>(height / cell) + 1;
    }
    // Counted, then placed: each collider goes into every cell its bounds reach.
    cellStart.assign(static_cast<std::size_t>(columns) * rows + 1, 0);
    auto eachCell = [&](std::size_t slot, auto&& visit) {
        const WorldShape::Bounds& box = bounds[slot];
        const int left = CellOf(box.min.x, field.min.x, cell, columns);
        const int right = CellOf(box.max.x, field.min.x, cell, columns);
        const int bottom = CellOf(box.min.y, field.min.y, cell, rows);
        const int top = CellOf(box.max.y, field.min.y, cell, rows);
        for (int row = bottom; row <= top; ++row)
            for (int column = left; column <= right; ++column)
                visit(static_cast<std::size_t>(row) * columns + column);
    };
    for (std::size_t slot = 0; slot < proxies.size(); ++slot)
        if (proxies[slot].inWorld) eachCell(slot, [&](std::size_t at) { ++cellStart[at + 1]; });
    for (std::size_t at = 1; at < cellStart.size(); ++at)
        cellStart[at] += cellStart[at - 1];
    cellEntries.resize(cellStart.back());
    for (std::size_t slot = 0; slot < proxies.size(); ++slot)
        if (proxies[slot].inWorld)
            eachCell(slot, [&](std::size_t at) {
                cellEntries[cellStart[at]++] = {bounds[slot], static_cast<std::uint32_t>(slot)};
            });
    // Placing moved each start to the next cell's; shift them back.
    for (std::size_t at = cellStart.size() - 1; at > 0; --at)
        cellStart[at] = cellStart[at - 1];
    cellStart[0] = 0;
}

// A pair sharing several cells is taken only in the cell where the overlap of its bounds
// begins.
void Physics2D::PairsInCells() {
    candidates.clear();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const std::size_t at = static_cast<std::size_t>(row) * columns + column;
            for (std::uint32_t i = cellStart[at]; i < cellStart[at + 1]; ++i)
                for (std::uint32_t j = i + 1; j < cellStart[at + 1]; ++j) {
                    const WorldShape::Bounds& a = cellEntries[i].bounds;
                    const WorldShape::Bounds& b = cellEntries[j].bounds;
                    if (!BoundsOverlap(a, b)) continue;
                    if (CellOf(std::max(a.min.x, b.min.x), field.min.x, cell, columns) != column ||
                        CellOf(std::max(a.min.y, b.min.y), field.min.y, cell, rows) != row)
                        continue;
                    candidates.emplace_back(cellEntries[i].slot, cellEntries[j].slot);
                }
        }
}

std::size_t Physics2D::TablePlace(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 32) & (tableKeys.size() - 1);
}

void Physics2D::IndexContacts() {
    std::size_t size = 16;
    while (size < contacts.size() * 2)
        size *= 2;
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
    for (Contact& contact : contacts) {
        if (!contact.touching) {
            ended.push_back(std::move(contact));
            continue;
        }
        for (; next != begun.end() && next->key < contact.key; ++next)
            merged.push_back(*next);
        contact.touching = false;
        merged.push_back(std::move(contact));
    }
    merged.insert(merged.end(), next, begun.end());
    contacts.swap(merged);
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

// Objects waiting to be destroyed hear of no more contacts. Callbacks may add components, so
// the list is walked by index; nothing is freed before the end of the frame.
void Physics2D::Deliver(Collider2D& receiver, Collider2D& other, bool begin) {
    GameObject& object = *receiver.gameObject();
    if (object.isDestroyPending()) return;
    auto& components = object.components();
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
    for (const RaycastHit2D& hit : Engine::Current().physics().Hits(point, {}, 0))
        found.push_back(hit.collider);
    return found;
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance) {
    std::vector<RaycastHit2D> hits = Engine::Current().physics().Hits(origin, direction, distance);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

} // namespace platform
