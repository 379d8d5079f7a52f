// The hands and eyes of the autoplay: looks at the scene tree, taps, drags and presses back
// through the engine's input, a frame at a time, and waits between actions as a child does.
// Whatever goes against what it expects throws a PlayFailure naming it.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/script/Finger.h"

#include <functional>
#include <random>
#include <stdexcept>
#include <string>

namespace platform {
class Engine;
class GameObject;
} // namespace platform

class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Player {
public:
    Player(platform::Engine& engine, std::uint64_t seed, std::function<void()> frame);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The object at the path from a scene root, active in the hierarchy, or null.
    platform::GameObject* Find(const std::string& path) const;
    // Waits up to the seconds given for the object to be there and active.
    platform::GameObject& Need(const std::string& path, double seconds = 5);
    bool Active(const std::string& path) const { return Find(path) != nullptr; }
    // Where the object's rectangle (or position) lies, in world units and on the screen.
    platform::Rect WorldBounds(platform::GameObject& object) const;
    platform::Vec2 ScreenPoint(platform::GameObject& object) const;
    platform::Vec2 ScreenOfWorld(platform::Vec2 world) const;

    // An ad on show is closed by its button first, as a child learns to.
    void Tap(platform::GameObject& object);
    void Tap(const std::string& path) { Tap(Need(path)); }
    void Drag(platform::Vec2 from, platform::Vec2 to, double seconds);
    void Back();
    void Wait(double seconds);
    // A child's moment to look before the next action: between a third and a whole second.
    void Pause();
    // Waits until the test holds, up to the seconds given; then fails naming what was awaited.
    void WaitUntil(const std::function<bool()>& test, double seconds, const std::string& what);
    void WaitForScene(const std::string& name, double seconds);
    // Waits until the active scene is another than the one given, and returns its name.
    std::string WaitToLeave(const std::string& scene, double seconds);

    std::mt19937_64& random() { return generator; }
    double seconds() const;

private:
    void Frame();
    // Whether there was an ad to close.
    bool CloseAds();

    platform::Engine& engine;
    std::mt19937_64 generator;
    platform::Finger finger;
    std::string firstError;
};
