// The one engine object: owns every engine service and runs the frame loop.
#pragma once

#include "platform/EngineOptions.h"
#include "platform/EngineSystem.h"
#include "platform/content/Content.h"
#include "platform/content/Resources.h"
#include "platform/content/TypeRegistry.h"
#include "platform/objects/BehaviourRunner.h"
#include "platform/objects/Ref.h"
#include "platform/scenes/SceneManager.h"
#include "platform/services/Application.h"
#include "platform/services/Log.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/Prefs.h"
#include "platform/services/Random.h"
#include "platform/time/Clock.h"
#include "platform/time/DelayedCalls.h"
#include "platform/time/Scheduler.h"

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
    // What other threads hand over; drained at the start of every frame.
    MainThreadQueue mainThread;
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
