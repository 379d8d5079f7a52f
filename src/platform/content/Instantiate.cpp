/*
 * Copies the whole tree while it belongs to no scene, then hands its ownership to the parent or
 * the active scene; the template overload only passes on the template's root.
 */
#include "platform/content/Instantiate.h"

#include "platform/Engine.h"
#include "platform/content/ObjectCopier.h"

namespace platform {

GameObject* Instantiate(const GameObject& original, GameObject* parent) {
    Engine& engine = Engine::Current();
    std::unique_ptr<GameObject> copy = ObjectCopier::CopyTree(engine.types, original);
    if (parent) return parent->AdoptChild(std::move(copy));
    return engine.scenes.ActiveScene().AddRoot(std::move(copy));
}

GameObject* Instantiate(const Template& original, GameObject* parent) {
    return Instantiate(original.root(), parent);
}

} // namespace platform
