/*
 * Each object stores its own slot, and this list keeps that number true. Take blanks a slot and
 * counts the hole, while reads by order, Insert and Move first call Close, which squeezes the
 * holes out and renumbers what shifted. Since Close may run inside a const read, the fields it
 * changes are mutable.
 */
#include "platform/objects/ChildList.h"

#include "platform/objects/GameObject.h"

#include <algorithm>

namespace platform {

ChildList::ChildList() = default;
ChildList::~ChildList() = default;

const std::vector<std::unique_ptr<GameObject>>& ChildList::items() const {
    Close();
    return objects;
}

int ChildList::IndexOf(const GameObject& object) const {
    Close();
    return object.siblingSlot;
}

void ChildList::Insert(int index, std::unique_ptr<GameObject> object) {
    Close();
    // A negative index inserts at the front, and one past the end appends.
    auto at = static_cast<size_t>(std::clamp(index, 0, size()));
    objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(at), std::move(object));
    Renumber(at, objects.size());
}

std::unique_ptr<GameObject> ChildList::Take(GameObject& object) {
    // The stored slot counts holes too, so it is right here without closing first.
    auto slot = static_cast<size_t>(object.siblingSlot);
    std::unique_ptr<GameObject> taken = std::move(objects[slot]);
    object.siblingSlot = -1;
    // The last one leaves no hole, so taking from the end never needs closing.
    if (slot + 1 == objects.size())
        objects.pop_back();
    else
        ++holes;
    return taken;
}

void ChildList::Move(GameObject& object, int index) {
    Close();
    auto from = static_cast<size_t>(object.siblingSlot);
    auto to = static_cast<size_t>(std::clamp(index, 0, size() - 1));
    auto begin = objects.begin();
    // Only the span between the two places turns. Moving A in A, B, C, D to index 2 rotates the
    // first three into B, C, A, and D keeps its slot.
    if (from < to)
        std::rotate(begin + static_cast<std::ptrdiff_t>(from),
                    begin + static_cast<std::ptrdiff_t>(from + 1),
                    begin + static_cast<std::ptrdiff_t>(to + 1));
    else
        std::rotate(begin + static_cast<std::ptrdiff_t>(to),
                    begin + static_cast<std::ptrdiff_t>(from),
                    begin + static_cast<std::ptrdiff_t>(from + 1));
    Renumber(std::min(from, to), std::max(from, to) + 1);
}

void ChildList::Clear() {
    objects.clear();
    holes = 0;
}

// Keeps the order of those left and gives each its new place.
void ChildList::Close() const {
    if (holes == 0) return;
    // Objects before the first hole have not shifted, so moving and renumbering start there.
    auto first = std::find(objects.begin(), objects.end(), nullptr);
    auto from = static_cast<size_t>(first - objects.begin());
    objects.erase(std::remove(first, objects.end(), nullptr), objects.end());
    holes = 0;
    Renumber(from, objects.size());
}

void ChildList::Renumber(size_t from, size_t to) const {
    for (size_t slot = from; slot < to; ++slot)
        objects[slot]->siblingSlot = static_cast<int>(slot);
}

} // namespace platform
