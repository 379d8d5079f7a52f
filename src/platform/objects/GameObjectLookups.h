// Component lookups of GameObject; they need Component to be complete.
#pragma once

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

#include <functional>

namespace platform {

// Visits the objects of every loaded scene depth-first until the visitor returns true.
void VisitLoadedObjects(const std::function<bool(GameObject&)>& visitor);

template <class T>
T* GameObject::GetComponent() const {
    // The cast also matches classes derived from T; with several matches, the one added first
    // wins.
    for (auto& component : componentList)
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Everything below an inactive object is inactive too, so the whole branch can be left out.
    if (!includeInactive && !activeInTree) return nullptr;
    if (auto* found = GetComponent<T>()) return found;
    for (auto& child : childObjects.items())
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // The search starts at this object itself and takes no notice of active flags.
    for (const GameObject* object = this; object; object = object->parentObject)
        if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
        if (!includeInactive && !object.activeInTree) return;
        // An object's own components come before those of its children, so the result runs parent
        // first, in sibling order.
        for (auto& component : object.componentList)
            if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
        for (auto& child : object.childObjects.items())
            visit(*child);
    };
    visit(*this);
    return found;
}

template <class T>
T* GameObject::FindObjectOfType() {
    T* found = nullptr;
    VisitLoadedObjects([&](GameObject& object) {
        // Returning false only moves the visit on to the next object. Just the object's active
        // flag is tested, not any state of the component.
        if (!object.activeInTree) return false;
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

} // namespace platform
