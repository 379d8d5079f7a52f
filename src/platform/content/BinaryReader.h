// Reads what BinaryWriter wrote, refusing anything that runs past the end or does not fit.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class GameObject;
class Object;

class BinaryReader {
public:
    // What a reader throws on data that is not what it wrote.
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Data that names types and resources is read for the engine they belong to.
    explicit BinaryReader(std::string_view data, Engine* engine = nullptr)
        : data(data), owner(engine) {}

    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Fixed(4)); }
    std::uint64_t U64() { return Fixed(8); }
    std::int64_t I64() { return static_cast<std::int64_t>(Fixed(8)); }
    double F64();
    bool Bool();
    std::string Text() { return std::string(Take(U32())); }
    // A count of entries that each take at least one byte, so a damaged count cannot make a
    // reader allocate beyond the data.
    std::uint32_t Count();
    GameObject* Object();
    platform::Object* Component();

    std::vector<GameObject*> objects;
    size_t remaining() const { return data.size() - position; }
    // Throws for a reader made without one: such data names no type or resource.
    Engine& engine() const;

private:
    std::string_view Take(size_t size);
    std::uint64_t Fixed(size_t size);

    std::string_view data;
    size_t position = 0;
    Engine* owner;
};

} // namespace platform
