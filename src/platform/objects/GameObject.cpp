/*
 * Objects form trees in which a parent, or the scene for a root, owns each child through a
 * ChildList, while the links upward are plain pointers. Every move goes through AttachTo, which
 * sets the parent and scene links and hands ownership to the new list; RefreshActive then brings
 * the cached active flags into line and notifies components. World transforms are not stored but
 * worked out through the parents at each call, so changing a parent needs no update below it.
 */
#include "platform/objects/GameObject.h"

#include "platform/Engine.h"
#include "platform/content/TypeInfo.h"
#include "platform/math/VectorMath.h"
#include "platform/objects/Component.h"
#include "platform/scenes/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// An axis scaled to zero cannot be undone, so it yields 0 and not an infinity that would spread
// into positions.
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

} // namespace

GameObject::GameObject(std::string name) : objectName(std::move(name)) {}

GameObject::~GameObject() {
    // Children and components go first, while this object still answers their questions.
    childObjects.Clear();
    componentList.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent)
        raw->AttachTo(parent, parent->ownerScene, std::move(object), parent->childCount());
    else {
        Scene& scene = Engine::Current().scenes.ActiveScene();
        raw->AttachTo(nullptr, &scene, std::move(object), scene.rootObjects.size());
    }
    raw->RefreshActive();
    return raw;
}

void GameObject::SetActive(bool on) {
    if (active == on) return;
    active = on;
    RefreshActive();
}

void GameObject::RefreshActive() {
    // A root follows its scene's live flag; an object with neither parent nor scene counts as
    // inactive.
    bool parentActive = parentObject ? parentObject->activeInTree : ownerScene && ownerScene->live;
    // The flags of the whole subtree are settled before the first callback, so a callback that
    // asks about a relative in it sees the new state.
    std::vector<GameObject*> changed;
    CollectActiveChanges(parentActive, changed);
    for (GameObject* object : changed)
        for (size_t i = 0; i < object->componentList.size(); ++i)
            object->componentList[i]->RefreshState();
}

void GameObject::CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed) {
    bool now = active && parentActive;
    // Nothing below can change if this flag does not. Activating a parent thus skips a child that
    // is switched off itself, together with its subtree.
    if (now == activeInTree) return;
    activeInTree = now;
    changed.push_back(this);
    for (auto& child : childObjects.items())
        child->CollectActiveChanges(now, changed);
}

// Needs a parent or a scene; Detach and the sibling index methods test for that first.
ChildList& GameObject::Siblings() {
    if (parentObject) return parentObject->childObjects;
    return ownerScene->rootObjects;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    if (!parentObject && !ownerScene) return nullptr;
    // Siblings picks the list by the parent link, so the link may be cleared only after the object
    // is taken out.
    std::unique_ptr<GameObject> self = Siblings().Take(*this);
    parentObject = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* newParent, Scene* newScene, std::unique_ptr<GameObject> self,
                          int index) {
    // Both links must be set before Siblings is asked, or the object would go into the wrong list.
    parentObject = newParent;
    SetSceneRecursive(newScene);
    Siblings().Insert(index, std::move(self));
}

void GameObject::SetSceneRecursive(Scene* newScene) {
    ownerScene = newScene;
    for (auto& child : childObjects.items())
        child->SetSceneRecursive(newScene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // A null parent means the scene's roots, so a root is already in place. An object with neither
    // parent nor scene goes on and is reported once Detach returns nothing.
    if (newParent == parentObject && (newParent || ownerScene)) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        Log::Error("Cannot move " + path() + " under its own descendant " + newParent->path());
        return;
    }
    // Read while the old parents are still linked, since world values are worked out through them.
    Vec3 worldPosition = position();
    float worldRotation = rotation();
    Vec3 worldScale = lossyScale();
    Scene* scene = newParent ? newParent->ownerScene : ownerScene;
    if (!scene) scene = &Engine::Current().scenes.ActiveScene();
    std::unique_ptr<GameObject> self = Detach();
    if (!self) {
        Log::Error("Cannot move " + path() + ": it belongs to no scene or parent");
        return;
    }
    int end = newParent ? newParent->childCount() : scene->rootObjects.size();
    AttachTo(newParent, scene, std::move(self), end);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        localScale = {SafeDivide(worldScale.x, parentScale.x),
                      SafeDivide(worldScale.y, parentScale.y),
                      SafeDivide(worldScale.z, parentScale.z)};
    }
    // Comes last so that the components' callbacks find the final place and transform.
    RefreshActive();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return childObjects.items()[index].get();
}

int GameObject::GetSiblingIndex() const {
    if (!parentObject && !ownerScene) return 0;
    return const_cast<GameObject*>(this)->Siblings().IndexOf(*this);
}

void GameObject::SetSiblingIndex(int index) {
    if (!parentObject && !ownerScene) return;
    Siblings().Move(*this, index);
}

void GameObject::SetAsLastSibling() {
    if (!parentObject && !ownerScene) return;
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* object = parentObject; object; object = object->parentObject)
        if (object == ancestor) return true;
    return false;
}

GameObject* GameObject::root() {
    GameObject* object = this;
    while (object->parentObject)
        object = object->parentObject;
    return object;
}

std::string GameObject::path() const {
    std::string path = objectName;
    for (const GameObject* object = parentObject; object; object = object->parentObject)
        path = object->objectName + "/" + path;
    return path;
}

// An empty path gives this object, and empty parts are skipped, so "A//B" reads as "A/B". Each
// step takes the first child of that name and does not go back: if two children are called A and
// only the second has a B, "A/B" finds nothing.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* object = this;
    while (object && !path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& child : object->childObjects.items())
            if (child->objectName == name) {
                next = child.get();
                break;
            }
        object = next;
    }
    return const_cast<GameObject*>(object);
}

GameObject* GameObject::FindInScenes(std::string_view nameOrPath, bool includeInactive) {
    while (!nameOrPath.empty() && nameOrPath.front() == '/')
        nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    if (slash != std::string_view::npos) {
        std::string_view rootName = nameOrPath.substr(0, slash);
        std::string_view rest = nameOrPath.substr(slash + 1);
        // Several roots may share a name, so the visit goes on past one that lacks the rest of the
        // path or whose match is inactive.
        VisitLoadedObjects([&](GameObject& object) {
            if (object.parentObject) return false;
            if (object.objectName != rootName) return false;
            GameObject* candidate = object.Find(rest);
            if (candidate && (includeInactive || candidate->activeInTree)) found = candidate;
            return found != nullptr;
        });
        return found;
    }
    VisitLoadedObjects([&](GameObject& object) {
        if (!includeInactive && !object.activeInTree) return false;
        if (object.objectName == nameOrPath) found = &object;
        return found != nullptr;
    });
    return found;
}

// Scale, turn and offset apply in that order, then the parents do the same outward. Without a
// turn, x = 3 with scale 2 and position 5 gives 11.
Vec3 GameObject::TransformPoint(Vec3 local) const {
    Vec2 turned = Rotated({local.x * localScale.x, local.y * localScale.y}, localRotation);
    Vec3 point{localPosition.x + turned.x, localPosition.y + turned.y,
               localPosition.z + local.z * localScale.z};
    return parentObject ? parentObject->TransformPoint(point) : point;
}

// Undoes TransformPoint in reverse, outermost parent first: 11 less position 5, divided by scale
// 2, gives 3 again.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    Vec3 point = parentObject ? parentObject->InverseTransformPoint(world) : world;
    Vec2 turned = Rotated({point.x - localPosition.x, point.y - localPosition.y}, -localRotation);
    return {SafeDivide(turned.x, localScale.x), SafeDivide(turned.y, localScale.y),
            SafeDivide(point.z - localPosition.z, localScale.z)};
}

Vec3 GameObject::position() const {
    // The local position is already in the parent's space, so this object's own scale and rotation
    // must stay out.
    return parentObject ? parentObject->TransformPoint(localPosition) : localPosition;
}

void GameObject::SetPosition(Vec3 world) {
    localPosition = parentObject ? parentObject->InverseTransformPoint(world) : world;
}

float GameObject::rotation() const {
    // Angles add up without wrapping: 270 under a parent at 180 reads 450.
    return localRotation + (parentObject ? parentObject->rotation() : 0.0f);
}

void GameObject::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parentObject ? parentObject->rotation() : 0.0f);
}

Vec3 GameObject::lossyScale() const {
    // A product per axis that ignores rotation: a child turned by 90 degrees under a parent with x
    // scale 2 still reads x scale 2, though its x axis now lies along the parent's y.
    Vec3 scale = localScale;
    for (const GameObject* object = parentObject; object; object = object->parentObject)
        scale = {scale.x * object->localScale.x, scale.y * object->localScale.y,
                 scale.z * object->localScale.z};
    return scale;
}

GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    // The child must not be in any list, as nothing detaches it here.
    raw->AttachTo(this, ownerScene, std::move(child), childCount());
    raw->RefreshActive();
    return raw;
}

RectTransform& GameObject::AddRect() {
    if (!rectTransform) rectTransform = std::make_unique<RectTransform>();
    return *rectTransform;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    componentList.push_back(std::move(component));
    // In an inactive tree the call waits until RefreshActive finds the object newly active. The
    // owner is set earlier because the callback may ask for it.
    if (activeInTree) raw->RefreshState();
    return raw;
}

void GameObject::RemoveComponent(Component* component) {
    auto found = std::find_if(componentList.begin(), componentList.end(),
                              [&](const auto& owned) { return owned.get() == component; });
    // Erasing frees the component without calling Teardown here; a pointer that is not in the list
    // is ignored.
    if (found != componentList.end()) componentList.erase(found);
}

void GameObject::Describe(TypeInfo& type) {
    type.Operation("SetActive", &GameObject::SetActive);
}

} // namespace platform
