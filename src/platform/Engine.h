// The one engine object: owns every engine service and system and runs the frame loop.
#pragma once

#include "platform/EngineOptions.h"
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

#include <array>
#include <memory>
#include <vector>

namespace platform {

class AdServices;
class AnimationSystem;
class AudioSystem;
class Camera;
class EventSystem;
class GraphicRaycaster;
class InputSystem;
class ParticleSimulation;
class Physics2D;
class RectLayout;
class RenderSystem;
class Screen;
template <class T>
class EnabledList;

class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the game runs in: the most recently created one that still exists. Without one
    // it throws, naming the mistake.
    static Engine& Current();
    static bool HasCurrent();

    // One frame of the loop, with that much real time since the last one.
    void Frame(double unscaledDelta);
    void RequestDestroy(Object* object);
    void FlushDestroys();
    // Disables and destroys the subtree's behaviours now; the memory goes with its owner.
    void TearDownTree(GameObject& object);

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
    Content content;
    Resources resources;
    SceneManager scenes;

    // The systems, made with the engine; each frame runs them in the order of its steps.
    InputSystem& input() const { return *inputSystem; }
    Physics2D& physics() const { return *physicsSystem; }
    AnimationSystem& animation() const { return *animationSystem; }
    ParticleSimulation& particles() const { return *particleSimulation; }
    AudioSystem& audio() const { return *audioSystem; }
    AdServices& ads() const { return *adServices; }
    Screen& screen() const { return *screenSystem; }
    RectLayout& layout() const { return *layoutSystem; }
    RenderSystem& rendering() const { return *renderSystem; }
    EnabledList<Camera>& cameras() const { return *cameraList; }
    EnabledList<GraphicRaycaster>& raycasters() const { return *raycasterList; }
    EnabledList<EventSystem>& eventSystems() const { return *eventSystemList; }

private:
    using FrameStep = void (*)(Engine&);
    // One frame, step by step: the only place that says which system runs when.
    static const std::array<FrameStep, 10> frameSteps;

    void DestroyNow(Object* object);
    static void MakeCurrent(Engine& engine);
    static void Forget(Engine& engine);

    int fixedStepsDue = 0;
    std::unique_ptr<Screen> screenSystem;
    std::unique_ptr<EnabledList<Camera>> cameraList;
    std::unique_ptr<EnabledList<GraphicRaycaster>> raycasterList;
    std::unique_ptr<EnabledList<EventSystem>> eventSystemList;
    std::unique_ptr<InputSystem> inputSystem;
    std::unique_ptr<Physics2D> physicsSystem;
    std::unique_ptr<AnimationSystem> animationSystem;
    std::unique_ptr<ParticleSimulation> particleSimulation;
    std::unique_ptr<AudioSystem> audioSystem;
    std::unique_ptr<RectLayout> layoutSystem;
    std::unique_ptr<RenderSystem> renderSystem;
    std::unique_ptr<AdServices> adServices;
    std::vector<Ref<Object>> destroyQueue;
};

} // namespace platform
