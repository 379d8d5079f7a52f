#include "platform/Engine.h"

#include "platform/PlatformTypes.h"
#include "platform/ads/AdServices.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GraphicRaycaster.h"
#include "platform/input/InputSystem.h"
#include "platform/objects/Behaviour.h"
#include "platform/particles/ParticleSimulation.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EnabledList.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"

namespace platform {

Engine::Engine(const EngineOptions& options)
    : random(options.seed), prefs(options.prefsPath), delayedCalls(clock),
      content(*this, options.contentDir, options.cacheDir, options.cookedDir),
      resources(content, types, log), scenes(*this), screenSystem(std::make_unique<Screen>()),
      cameraList(std::make_unique<EnabledList<Camera>>()),
      raycasterList(std::make_unique<EnabledList<GraphicRaycaster>>()),
      eventSystemList(std::make_unique<EnabledList<EventSystem>>()),
      inputSystem(std::make_unique<InputSystem>(*this)),
      physicsSystem(std::make_unique<Physics2D>()),
      animationSystem(std::make_unique<AnimationSystem>(*this)),
      particleSimulation(std::make_unique<ParticleSimulation>(*this)),
      audioSystem(std::make_unique<AudioSystem>(*this)),
      layoutSystem(std::make_unique<RectLayout>(*this)),
      renderSystem(std::make_unique<RenderSystem>(*this)),
      adServices(std::make_unique<AdServices>(*this)) {
    MakeCurrent(*this);
    scenes.SetPreparer([this](const std::string& name) { return content.PrepareScene(name); });
    resources.AddLoader(".yaml", [this](const std::string& file, std::string& error) {
        return content.LoadResourceFile(file, error);
    });
    RegisterPlatformTypes(*this);
}

Engine::~Engine() {
    scenes.Clear();
    content.ForgetBuiltScenes();
    // Before the resources: a backend may hold what it made of pictures and sounds.
    renderSystem.reset();
    audioSystem.reset();
    resources.Clear();
    Forget(*this);
}

// Steps in the order they run; inside a step, its systems in the order written. The order in
// which systems were made or types registered plays no part.
const std::array<Engine::FrameStep, 10> Engine::frameSteps = {
    // 1. Backend events become input state: the screen takes on the output's size, a layout
    // asked for since the last frame is applied before hit testing, the pointer and back key
    // of this frame are taken, and sound moves on in real time. Then the ad services get on
    // with what is due, and the callbacks that they queued from their own threads are handed
    // to their handlers, in the order they came.
    [](Engine& engine) {
        engine.rendering().TakeOutputSize();
        engine.layout().LayOutIfRequested();
        engine.input().TakeEvents();
        engine.audio().Advance();
        engine.ads().Tick();
        engine.mainThread.Drain();
    },
    // 2. Fixed steps while the accumulated game time allows.
    [](Engine& engine) {
        for (int i = 0; i < engine.fixedStepsDue; ++i) {
            engine.clock.BeginFixedStep();
            engine.behaviours.RunFixedUpdates();
            engine.scheduler.ResumeFixedStep();
            engine.physics().FixedStep();
            engine.clock.EndFixedStep();
        }
    },
    // 3. Pointer events to their handlers.
    [](Engine& engine) { engine.input().DeliverPointerEvents(); },
    // 4. Pending first-frame calls, then the each-frame calls.
    [](Engine& engine) {
        engine.behaviours.RunStarts();
        engine.behaviours.RunUpdates();
    },
    // 5. Routines waiting a frame or seconds, and delayed calls.
    [](Engine& engine) {
        engine.scheduler.ResumeFrame(engine.clock.Time(), engine.clock.FrameCount());
        engine.delayedCalls.Run(engine.clock.Time(), engine.clock.FrameCount());
    },
    // 6. Animators, then particles, which leave from where the animators have just moved
    // their emitters.
    [](Engine& engine) {
        engine.animation().Animate();
        engine.particles().Animate();
    },
    // 7. After-frame calls, then layouts.
    [](Engine& engine) {
        engine.behaviours.RunLateUpdates();
        engine.layout().LayOutScenes();
    },
    // 8. Drawing, when there is somewhere to draw.
    [](Engine& engine) { engine.rendering().Render(); },
    // 9. End-of-frame routines.
    [](Engine& engine) { engine.scheduler.ResumeEndOfFrame(); },
    // 10. Deferred destroys, then a scene load asked for.
    [](Engine& engine) {
        engine.FlushDestroys();
        engine.scenes.ApplyPendingLoad();
        engine.resources.EndFrame();
        engine.behaviours.Compact();
    },
};

void Engine::Frame(double unscaledDelta) {
    fixedStepsDue = clock.BeginFrame(unscaledDelta);
    for (FrameStep step : frameSteps)
        step(*this);
}

} // namespace platform
