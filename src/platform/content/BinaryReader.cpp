/*
 * Reads values one after another from a view of bytes that the caller must keep alive. Take alone
 * moves the position, and it checks the size first, so numbers, texts and flags built on it cannot
 * run past the end; data that does not fit throws Damaged.
 */
#include "platform/content/BinaryReader.h"

#include "platform/objects/GameObject.h"

#include <cstring>

namespace platform {

Engine& BinaryReader::engine() const {
    if (!owner) throw std::logic_error("reading types or resources needs the engine they are of");
    return *owner;
}

std::string_view BinaryReader::Take(size_t size) {
    if (size > remaining()) throw Damaged("it ends too soon");
    std::string_view taken = data.substr(position, size);
    position += size;
    return taken;
}

std::uint64_t BinaryReader::Fixed(size_t size) {
    std::string_view bytes = Take(size);
    std::uint64_t value = 0;
    // The lowest byte comes first, whatever the machine's own order: the bytes 2, 1 give 2 + (1 <<
    // 8) = 258.
    for (size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

double BinaryReader::F64() {
    std::uint64_t raw = U64();
    double value;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

bool BinaryReader::Bool() {
    std::uint8_t value = U8();
    if (value > 1) throw Damaged("a flag that is neither on nor off");
    return value == 1;
}

std::uint32_t BinaryReader::Count() {
    std::uint32_t count = U32();
    if (count > remaining()) throw Damaged("a count larger than what follows");
    return count;
}

// The caller fills objects beforehand, in the order the indexes count.
GameObject* BinaryReader::Object() {
    std::int64_t index = I64();
    if (index == -1) return nullptr;
    if (index < 0 || static_cast<std::uint64_t>(index) >= objects.size())
        throw Damaged("a reference to no object");
    return objects[static_cast<size_t>(index)];
}

platform::Object* BinaryReader::Component() {
    GameObject* holder = Object();
    if (!holder) return nullptr;
    // Read only after a real object: for -1 no place is taken.
    std::uint32_t place = U32();
    if (place >= holder->components().size()) throw Damaged("a reference to no component");
    return holder->components()[place].get();
}

} // namespace platform
