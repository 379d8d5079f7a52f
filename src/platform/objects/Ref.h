// A reference held in fields. It never destroys its target and reads empty once the target is
// destroyed; an asset it points to is kept through Resources::UnloadUnusedAssets.
#pragma once

#include "platform/objects/NullReference.h"
#include "platform/objects/Object.h"

#include <concepts>
#include <memory>

namespace platform {

// The shared handle outlives the target and tells whether the raw pointer beside it may still be
// used. T has to derive from Object, which supplies the handle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr(target) {
        if (target) handle = static_cast<const Object*>(target)->Handle();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return handle && handle->target ? ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    // Goes through operator*, so an empty reference throws here too.
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) throw NullReference("empty reference");
        return *target;
    }
    // Two references whose targets are both gone compare equal, and equal to null.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    std::shared_ptr<ObjectHandle> handle;
    T* ptr = nullptr;
};

} // namespace platform
