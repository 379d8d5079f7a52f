// Game time for behaviours, read from the running engine's clock.
#pragma once

namespace platform {

class Time {
public:
    static float time();
    static float deltaTime();
    static float fixedDeltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float timeSinceLevelLoad();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long frameCount();
};

} // namespace platform
