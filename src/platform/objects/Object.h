// Base of everything a weak reference can point to: objects, components and assets.
#pragma once

#include <memory>

namespace platform {

class Object;
// Named by every Describe; only the .cpp that defines one needs the class itself.
class TypeInfo;

// Shared by an object and the references to it; cleared when the object goes away.
struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object() : handle(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    virtual ~Object() { handle->target = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<ObjectHandle>& Handle() const { return handle; }

    // Destroys at the end of the frame; until then the object still answers.
    static void Destroy(Object* object);

private:
    std::shared_ptr<ObjectHandle> handle;
};

} // namespace platform
