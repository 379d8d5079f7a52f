// The part of the engine that objects call, kept in the core so that nothing below the engine
// links upward: which engine is current, and destroying at the end of the frame.
#include "platform/Engine.h"

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Engines alive, oldest first. Lifetimes need not nest: destroying one that is not the newest
// leaves the newest current.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
Engine* current = nullptr;

} // namespace

void Engine::MakeCurrent(Engine& engine) {
    LiveEngines().push_back(&engine);
    current = &engine;
}

void Engine::Forget(Engine& engine) {
    auto& engines = LiveEngines();
    engines.erase(std::remove(engines.begin(), engines.end(), &engine), engines.end());
    current = engines.empty() ? nullptr : engines.back();
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("Engine::Current() called with no engine: create an Engine first");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

Engine& Component::engine() const {
    if (Scene* scene = owner->scene()) return scene->engine();
    throw std::logic_error(owner->path() + " is in no scene, so its components reach no engine");
}

void Object::Destroy(Object* object) {
    if (object) Engine::Current().RequestDestroy(object);
}

void Engine::RequestDestroy(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (gameObject->destroyPending) return;
        gameObject->destroyPending = true;
    }
    destroyQueue.emplace_back(object);
}

void Engine::FlushDestroys() {
    // Destroy callbacks may destroy more; loop until nothing is left.
    while (!destroyQueue.empty()) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue);
        for (auto& ref : batch)
            if (Object* object = ref.Get()) DestroyNow(object);
    }
}

void Engine::TearDownTree(GameObject& object) {
    object.destroyPending = true;
    for (size_t i = 0; i < object.componentList.size(); ++i)
        object.componentList[i]->Teardown();
    for (size_t i = 0; i < object.children().size(); ++i)
        TearDownTree(*object.children()[i]);
}

void Engine::DestroyNow(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        TearDownTree(*gameObject);
        if (Ref<GameObject> alive{gameObject}; alive) gameObject->Detach();
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        component->Teardown();
        component->gameObject()->RemoveComponent(component);
        return;
    }
    resources.Unload(object);
}

} // namespace platform
