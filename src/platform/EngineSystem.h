// A subsystem of the engine (input, contacts, animation, layout, drawing) with its frame hooks.
#pragma once

namespace platform {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Backend events become input state.
    virtual void BeginFrame() {}
    // After the fixed-step callbacks and routines of one fixed step.
    virtual void FixedStep() {}
    // Pointer events to their handlers, before the per-frame calls.
    virtual void DeliverInput() {}
    virtual void Animate() {}
    // After the after-frame calls: layouts.
    virtual void AfterUpdates() {}
    virtual void Render() {}
};

} // namespace platform
