// Plays every scene a child meets in turn with random taps, drags and back presses, as a child
// mashing the screen would, and stops at the first sign of a fault: an error in the log, the
// game ending itself with a failure, a scene that the back key cannot leave, or no frame for
// 10 seconds.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace platform {
class Engine;
class Finger;
} // namespace platform

class Soak {
public:
    // Events in one scene, without leaving it, after which the back key must answer.
    static constexpr long stuckAfter = 200;
    static constexpr int hangSeconds = 10;

    Soak(platform::Engine& engine, long events, std::uint64_t seed, std::ostream& messages);

    // Sends the events to the scenes given, or to every scene a child meets, in turn, calling
    // frame() for each frame; returns the exit status.
    int Run(std::vector<std::string> scenes, const std::function<void()>& frame);

private:
    void SendOne(platform::Finger& finger);
    // Whether a back press, given time, changes the scene, quits or opens or closes something.
    bool BackAnswers(platform::Finger& finger);
    // The paths of every object active in the hierarchy, one string to compare.
    std::string ActiveObjects() const;
    int Fail(const std::string& why);

    platform::Engine& engine;
    long events;
    std::mt19937_64 random;
    std::ostream& messages;
    long sent = 0;
    long sceneChanges = 0;
    long backChecks = 0;
    std::string firstError;
};
