#include "platform/PlatformTypes.h"

#include "platform/TypeRegistry.h"

namespace platform {

template <class T>
void GameObject::Describe(TypeInfo<T>& type) {
    type.Operation("SetActive", &GameObject::SetActive);
}

void RegisterPlatformTypes(TypeRegistry& types) {
    types.Register<GameObject>("GameObject");
}

} // namespace platform
