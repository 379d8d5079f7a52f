// Maps the objects of a copied tree to their copies, so internal references follow the copy.
#pragma once

#include "platform/objects/Object.h"

#include <unordered_map>

namespace platform {

class CopyContext {
public:
    void Map(const Object* original, Object* copy) { copies[original] = copy; }
    template <class T>
    T* Remap(T* target) const {
        auto found = copies.find(target);
        return found == copies.end() ? target : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> copies;
};

} // namespace platform
