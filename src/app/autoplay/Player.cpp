/*
 * Turns the scene players' wishes into finger input and watches the game while they are carried
 * out. Waits and gestures go through the finger, whose callback runs the caller's frame function
 * and then Frame(), so a failure surfaces as an exception from inside the action under way. Tap
 * and Drag deal with a showing ad before they touch the screen.
 */
#include "app/autoplay/Player.h"

#include "platform/Engine.h"
#include "platform/ui/CameraView.h"
#include "platform/ui/RectLayout.h"

#include <cmath>

using platform::GameObject;
using platform::Vec2;

Player::Player(platform::Engine& engine, std::uint64_t seed, std::function<void()> frame)
    : engine(engine), generator(seed), finger(engine, [this, frame = std::move(frame)] {
          frame();
          Frame();
      }) {
    engine.log.SetSink([this](platform::LogLevel level, std::string_view text) {
        // Only the first error is kept, as later ones may just follow from it. Throwing is left to
        // Frame(), so the code that logs is not unwound.
        if (level == platform::LogLevel::Error && firstError.empty()) firstError = text;
        platform::Log::Print(level, text);
    });
}

Player::~Player() {
    // The sink holds a pointer to this player and must not outlive it.
    engine.log.SetSink({});
}

void Player::Frame() {
    if (!firstError.empty()) throw PlayFailure("an error in the log: " + firstError);
    if (engine.application.exitStatus != 0)
        throw PlayFailure("the game ended with status " +
                          std::to_string(engine.application.exitStatus));
}

GameObject* Player::Find(const std::string& path) const {
    GameObject* found = GameObject::FindInScenes(path, true);
    return found && found->activeInHierarchy() && !found->isDestroyPending() ? found : nullptr;
}

GameObject& Player::Need(const std::string& path, double seconds) {
    WaitUntil([&] { return Find(path) != nullptr; }, seconds, path + " to be shown");
    // No frame passes between the test that held and this second lookup, so it is not null.
    return *Find(path);
}

platform::Rect Player::WorldBounds(GameObject& object) const {
    engine.layout().LayOutScenes();
    if (object.rect()) return platform::RectLayout::WorldRect(object);
    Vec2 at = object.position().xy();
    // An object without a rectangle gives an empty one at its position, so the middle taken in
    // ScreenPoint is that position.
    return {at, at};
}

Vec2 Player::ScreenOfWorld(Vec2 world) const {
    return platform::CameraView::Main().WorldToScreen({world.x, world.y, 0}).xy();
}

Vec2 Player::ScreenPoint(GameObject& object) const {
    platform::Rect bounds = WorldBounds(object);
    return ScreenOfWorld((bounds.min + bounds.max) * 0.5f);
}

bool Player::CloseAds() {
    bool closed = false;
    for (const char* ad : {"HouseCard", "HouseVideo"}) {
        if (!Find(ad)) continue;
        std::string close = std::string(ad) + "/ButtonClose";
        // Goes straight to the finger: Player::Tap would call CloseAds again and never get to the
        // tap.
        finger.Tap(ScreenPoint(Need(close, 15)));
        WaitUntil([&] { return !Find(ad); }, 3, "the ad to close");
        Pause();
        closed = true;
    }
    return closed;
}

void Player::Tap(GameObject& object) {
    // After an ad, the object is looked for again: it may have gone meanwhile.
    std::string path = object.path();
    finger.Tap(ScreenPoint(CloseAds() ? Need(path) : object));
}

void Player::Drag(Vec2 from, Vec2 to, double seconds) {
    CloseAds();
    finger.Drag(from, to, static_cast<int>(std::lround(seconds * 60)));
}

void Player::Back() {
    finger.Back();
}

void Player::Wait(double seconds) {
    finger.Wait(static_cast<int>(std::lround(seconds * 60)));
}

void Player::Pause() {
    // Drawn from the seeded generator, so the same seed and the same calls give the same pauses.
    Wait(std::uniform_real_distribution<double>(0.35, 1.0)(generator));
}

void Player::WaitUntil(const std::function<bool()>& test, double seconds, const std::string& what) {
    // The test runs before the first frame and again after each one; 3 seconds allow 180 frames. A
    // quit request ends the wait early, but only if the test fails, so waiting for the quit itself
    // still succeeds.
    for (int frames = static_cast<int>(seconds * 60); !test(); --frames) {
        if (frames <= 0 || engine.application.quitRequested)
            throw PlayFailure("waited " + std::to_string(static_cast<int>(seconds)) + " s for " +
                              what);
        finger.Wait(1);
    }
}

void Player::WaitForScene(const std::string& name, double seconds) {
    WaitUntil([&] { return platform::SceneManager::ActiveSceneName() == name; }, seconds,
              "the scene " + name);
}

std::string Player::WaitToLeave(const std::string& scene, double seconds) {
    WaitUntil([&] { return platform::SceneManager::ActiveSceneName() != scene; }, seconds,
              "the game to leave " + scene);
    return platform::SceneManager::ActiveSceneName();
}

double Player::seconds() const {
    return engine.clock.Time();
}
