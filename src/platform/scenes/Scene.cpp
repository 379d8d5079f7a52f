/*
 * Adds root objects at the end of a scene's list and finds them by name, the first match winning.
 */
#include "platform/scenes/Scene.h"

namespace platform {

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
    // Taken first, as the move below empties object.
    GameObject* raw = object.get();
    raw->AttachTo(nullptr, this, std::move(object), rootObjects.size());
    raw->RefreshActive();
    return raw;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& root : rootObjects.items())
        if (root->name() == name) return root.get();
    return nullptr;
}

} // namespace platform
