// A named node of a scene: transform, active flag, ordered children and components.
#pragma once

#include "platform/math/Vec3.h"
#include "platform/objects/ChildList.h"
#include "platform/objects/Object.h"
#include "platform/objects/RectTransform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;
class Scene;
class TypeInfo;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    // A new active object under the parent, or a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }

    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return activeInTree; }
    void SetActive(bool on);

    GameObject* parent() const { return parentObject; }
    // Moves the object under a new parent (or to the roots of its scene); with
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int childCount() const { return childObjects.size(); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const {
        return childObjects.items();
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject* ancestor) const;
    GameObject* root();
    Scene* scene() const { return ownerScene; }
    // Slash-separated names from the scene root, for messages and dumps.
    std::string path() const;

    // A slash path of names below this object, inactive objects included.
    GameObject* Find(std::string_view path) const;
    // Scene-wide lookups: a name, or a path from a root object (a leading slash is allowed).
    static GameObject* FindInScenes(std::string_view nameOrPath, bool includeInactive = false);
    template <class T>
    static T* FindObjectOfType();

    Vec3 localPosition{};
    float localRotation = 0; // degrees about z
    Vec3 localScale{1, 1, 1};
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;
    // Maps a point from local to world space and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Appends a tree that belongs to no scene yet as the last child.
    GameObject* AdoptChild(std::unique_ptr<GameObject> child);

    RectTransform* rect() const { return rectTransform.get(); }
    RectTransform& AddRect();

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    bool isDestroyPending() const { return destroyPending; }

    static void Describe(TypeInfo& type);

private:
    friend class ChildList;
    friend class Scene;
    friend class Engine;
    friend class ObjectCopier;
    friend class SceneManager;

    void AttachTo(GameObject* newParent, Scene* newScene, std::unique_ptr<GameObject> self,
                  int index);
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene* newScene);
    // Brings the active-in-hierarchy flags of this subtree up to date and runs the callbacks.
    void RefreshActive();
    void CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed);
    void RemoveComponent(Component* component);
    ChildList& Siblings();

    std::string objectName;
    bool active = true;
    bool activeInTree = false;
    bool destroyPending = false;
    GameObject* parentObject = nullptr;
    Scene* ownerScene = nullptr;
    // The place in the parent's (or the scene's) list, kept by that list.
    int siblingSlot = -1;
    ChildList childObjects;
    std::vector<std::unique_ptr<Component>> componentList;
    std::unique_ptr<RectTransform> rectTransform;
};

} // namespace platform

#include "platform/objects/GameObjectLookups.h"
