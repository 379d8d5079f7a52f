// A part attached to a scene object; behaviours and widgets derive from it.
#pragma once

#include "platform/objects/GameObject.h"
#include "platform/objects/Object.h"

#include <string>

namespace platform {

class Engine;

class Component : public Object {
public:
    GameObject* gameObject() const { return owner; }
    const std::string& name() const { return owner->name(); }
    // The engine of its object's scene: the one whose systems the component joins. Throws for
    // an object in no scene.
    Engine& engine() const;

    template <class T>
    T* GetComponent() const {
        return owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner->GetComponentInParent<T>();
    }

protected:
    friend class GameObject;
    friend class Engine;
    // Called when the owner's active-in-hierarchy flag changed or the component was added.
    virtual void RefreshState() {}
    // Called once before the component is freed.
    virtual void Teardown() {}

private:
    GameObject* owner = nullptr;
};

} // namespace platform
