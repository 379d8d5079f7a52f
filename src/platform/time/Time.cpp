/*
 * Reads the running engine's clock and narrows its seconds from double to float. During a fixed
 * step, time and deltaTime give the fixed time and step instead of the frame's.
 */
#include "platform/time/Time.h"

#include "platform/Engine.h"

namespace platform {

static Clock& CurrentClock() {
    return Engine::Current().clock;
}

float Time::time() {
    return static_cast<float>(CurrentClock().Time());
}
float Time::deltaTime() {
    return static_cast<float>(CurrentClock().DeltaTime());
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Clock::fixedStep);
}
float Time::unscaledTime() {
    return static_cast<float>(CurrentClock().UnscaledTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(CurrentClock().UnscaledDeltaTime());
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(CurrentClock().TimeSinceSceneLoad());
}
float Time::timeScale() {
    return CurrentClock().TimeScale();
}
// The frame's delta is already computed, so a new scale shows from the next BeginFrame. Negative
// values become 0.
void Time::SetTimeScale(float scale) {
    CurrentClock().SetTimeScale(scale);
}
long Time::frameCount() {
    return CurrentClock().FrameCount();
}

} // namespace platform
