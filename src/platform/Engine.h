// The one engine object: owns every engine service and runs the frame loop.
#pragma once

#include "platform/Application.h"
#include "platform/BehaviourRunner.h"
#include "platform/Clock.h"
#include "platform/Content.h"
#include "platform/DelayedCalls.h"
#include "platform/EngineOptions.h"
#include "platform/EngineSystem.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Ref.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Scheduler.h"
#include "platform/TypeRegistry.h"

#include <memory>
#include <vector>

namespace platform {

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs in; the most recently created one that still exists.
    static Engine& Current();
    static bool HasCurrent();

    // One frame of the loop, with that much real time since the last one.
    void Frame(double unscaledDelta);
    void RequestDestroy(Object* object);
    void FlushDestroys();
    // Disables and destroys the subtree's behaviours now; the memory goes with its owner.
    void TearDownTree(GameObject& object);

    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& raw = *system;
        systems.push_back(std::move(system));
        return raw;
    }
    // The system of that type, made on first use.
    template <class T>
    T& System() {
        if (T* found = GetSystem<T>()) return *found;
        return AddSystem(std::make_unique<T>());
    }
    template <class T>
    T* GetSystem() const {
        for (auto& system : systems)
            if (auto* typed = dynamic_cast<T*>(system.get())) return typed;
        return nullptr;
    }

    Log log;
    Clock clock;
    Random random;
    Prefs prefs;
    TypeRegistry types;
    Application application;
    Scheduler scheduler;
    DelayedCalls delayedCalls;
    BehaviourRunner behaviours;
    Resources resources;
    Content content;
    SceneManager scenes;

private:
    void DestroyNow(Object* object);
    void ForEachSystem(void (EngineSystem::*hook)());

    Engine* previous;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    std::vector<Ref<Object>> destroyQueue;
};

} // namespace platform
