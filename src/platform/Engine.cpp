#include "platform/Engine.h"

#include "platform/PlatformTypes.h"
#include "platform/objects/Behaviour.h"

namespace platform {

static Engine* current = nullptr;

Engine::Engine(const EngineOptions& options)
    : random(options.seed), prefs(options.prefsPath), content(options.contentDir),
      previous(current) {
    current = this;
    scenes.SetPreparer([this](const std::string& name) { return content.PrepareScene(name); });
    resources.AddLoader(".yaml", [this](const std::string& file, std::string& error) {
        return content.LoadResourceFile(file, error);
    });
    RegisterPlatformTypes(*this);
}

Engine::~Engine() {
    scenes.Clear();
    systems.clear();
    resources.Clear();
    current = previous;
}

Engine& Engine::Current() {
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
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
    for (size_t i = 0; i < object.childObjects.size(); ++i)
        TearDownTree(*object.childObjects[i]);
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

void Engine::ForEachSystem(void (EngineSystem::*hook)()) {
    // By index: a hook may make a new system, which joins from then on.
    for (size_t i = 0; i < systems.size(); ++i)
        (systems[i].get()->*hook)();
}

void Engine::Frame(double unscaledDelta) {
    int fixedSteps = clock.BeginFrame(unscaledDelta);
    ForEachSystem(&EngineSystem::BeginFrame);
    mainThread.Drain();
    for (int i = 0; i < fixedSteps; ++i) {
        clock.BeginFixedStep();
        behaviours.RunFixedUpdates();
        scheduler.ResumeFixedStep();
        ForEachSystem(&EngineSystem::FixedStep);
        clock.EndFixedStep();
    }
    ForEachSystem(&EngineSystem::DeliverInput);
    behaviours.RunStarts();
    behaviours.RunUpdates();
    scheduler.ResumeFrame(clock.Time(), clock.FrameCount());
    delayedCalls.Run(clock.Time(), clock.FrameCount());
    ForEachSystem(&EngineSystem::Animate);
    behaviours.RunLateUpdates();
    ForEachSystem(&EngineSystem::AfterUpdates);
    ForEachSystem(&EngineSystem::Render);
    scheduler.ResumeEndOfFrame();
    FlushDestroys();
    scenes.ApplyPendingLoad();
    resources.EndFrame();
    behaviours.Compact();
}

} // namespace platform
