// Game time as the engine advances it: scaled time, frame and fixed-step durations.
#pragma once

namespace platform {

class Clock {
public:
    static constexpr double fixedStep = 0.02;
    // Longest game time one frame may add, so a stall does not run hundreds of fixed steps.
    static constexpr double maximumDelta = 1.0 / 3.0;

    double Time() const { return inFixedStep ? fixedTime : time; }
    double UnscaledTime() const { return unscaledTime; }
    double DeltaTime() const { return inFixedStep ? fixedStep : delta; }
    double UnscaledDeltaTime() const { return unscaledDelta; }
    double TimeSinceSceneLoad() const { return Time() - sceneLoadTime; }
    long FrameCount() const { return frames; }
    float TimeScale() const { return scale; }
    void SetTimeScale(float value) { scale = value < 0 ? 0 : value; }

    // Starts a frame of the given real duration; returns how many fixed steps it holds.
    int BeginFrame(double unscaled);
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep = false; }
    void MarkSceneLoaded() { sceneLoadTime = time; }

private:
    double time = 0;
    double fixedTime = 0;
    double unscaledTime = 0;
    double delta = 0;
    double unscaledDelta = 0;
    double accumulator = 0;
    double sceneLoadTime = 0;
    long frames = 0;
    float scale = 1;
    bool inFixedStep = false;
};

} // namespace platform
