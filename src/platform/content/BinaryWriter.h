// Writes the compact binary form of built content: fixed-size numbers in little-endian order,
// texts with their length, and objects as their place in the file's order.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

class GameObject;
class Object;

class BinaryWriter {
public:
    void U8(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }
    void U32(std::uint32_t value) { Fixed(value); }
    void U64(std::uint64_t value) { Fixed(value); }
    void I64(std::int64_t value) { Fixed(static_cast<std::uint64_t>(value)); }
    void F64(double value) {
        std::uint64_t raw;
        std::memcpy(&raw, &value, sizeof raw);
        Fixed(raw);
    }
    void Text(std::string_view text) {
        U32(static_cast<std::uint32_t>(text.size()));
        bytes.append(text);
    }
    // An object of the trees being written, or -1 for none or one outside them.
    void ObjectIndex(const GameObject* object);
    // A component of the trees: its object's index and its place on that object.
    void ComponentIndex(const Object* component);

    void Number(const GameObject* object, std::uint32_t index) { numbers[object] = index; }
    const std::string& data() const { return bytes; }

private:
    template <class U>
    void Fixed(U value) {
        for (size_t i = 0; i < sizeof(U); ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }

    std::string bytes;
    std::unordered_map<const GameObject*, std::uint32_t> numbers;
};

} // namespace platform
