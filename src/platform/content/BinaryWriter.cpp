/*
 * Writes references to objects and components as the numbers given out through Number, so a tree
 * has to be numbered before anything that points into it is written.
 */
#include "platform/content/BinaryWriter.h"

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace platform {

void BinaryWriter::ObjectIndex(const GameObject* object) {
    auto found = numbers.find(object);
    I64(found == numbers.end() ? -1 : static_cast<std::int64_t>(found->second));
}

void BinaryWriter::ComponentIndex(const Object* component) {
    const auto* typed = dynamic_cast<const Component*>(component);
    const GameObject* holder = typed ? typed->gameObject() : nullptr;
    auto found = holder ? numbers.find(holder) : numbers.end();
    if (found == numbers.end()) {
        // Without a numbered holder only -1 goes out and no place follows; BinaryReader::Component
        // stops at the same point.
        I64(-1);
        return;
    }
    I64(found->second);
    std::uint32_t place = 0;
    for (auto& candidate : holder->components()) {
        if (candidate.get() == typed) break;
        ++place;
    }
    U32(place);
}

} // namespace platform
