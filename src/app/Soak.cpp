/*
 * Sends random input to one scene after another and checks the game after each event. Run shares
 * the events out among the scenes, SendOne makes one of them, and the log sink set in the
 * constructor notes the first error for Run to find. A watchdog thread runs beside this and needs
 * a beat from every frame, as a hung frame would never return to Run's checks. Failures found by
 * Run and by the watchdog both end with status 3.
 */
#include "app/Soak.h"

#include "platform/Engine.h"
#include "platform/script/Finger.h"
#include "platform/ui/Screen.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* gameScenes[] = {
    "00_Startup",   "01_Splash",         "02_HomeScreen",   "03_CharacterSelection",
    "04_DressUp",   "05_SpellSelection", "06_PotionMaking", "07_HiddenObject",
    "08_Gardening", "09_Unblock",        "10_MemoryGame",   "11_Collection",
    "Credits"};

// Ends the program when the frames stop coming: a hang shows no other sign.
class Watchdog {
public:
    Watchdog() : thread([this] { Watch(); }) {}
    ~Watchdog() {
        done = true;
        thread.join();
    }
    // The time is stored as a bare tick count so that it fits an atomic shared by the two threads.
    void Beat() { last = Clock::now().time_since_epoch().count(); }

private:
    void Watch() {
        while (!done) {
            // Sets how closely the watchdog looks, and how long the destructor may wait in join:
            // about 200 ms at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            auto quiet = Clock::now() - Clock::time_point(Clock::duration(last.load()));
            if (quiet > std::chrono::seconds(Soak::hangSeconds)) {
                std::fprintf(stderr, "soak: hang: no frame for %d s\n", Soak::hangSeconds);
                // Ends the process without running destructors, since the main thread is stuck and
                // could not be unwound.
                std::_Exit(3);
            }
        }
    }

    // The thread must stay the last member: members are built in order, and Watch reads last and
    // done as soon as it starts.
    std::atomic<Clock::rep> last{Clock::now().time_since_epoch().count()};
    std::atomic<bool> done{false};
    std::thread thread;
};

} // namespace

Soak::Soak(platform::Engine& engine, long events, std::uint64_t seed, std::ostream& messages)
    : engine(engine), events(events), random(seed), messages(messages) {
    engine.log.SetSink([this](platform::LogLevel level, std::string_view text) {
        // Only the first error is kept, as later ones may merely follow from it; every message is
        // still printed.
        if (level == platform::LogLevel::Error && firstError.empty()) firstError = text;
        platform::Log::Print(level, text);
    });
}

int Soak::Run(std::vector<std::string> scenes, const std::function<void()>& frame) {
    if (scenes.empty()) scenes.assign(std::begin(gameScenes), std::end(gameScenes));
    Watchdog watchdog;
    // The beat comes after each frame, not each event, so a long drag or wait does not count as a
    // hang.
    platform::Finger finger(engine, [&] {
        frame();
        watchdog.Beat();
    });
    const long sceneCount = static_cast<long>(scenes.size());
    for (long s = 0; s < sceneCount; ++s) {
        std::string start = scenes[s];
        if (!engine.scenes.LoadNow(start)) return Fail("the scene " + start + " did not load");
        std::string scene = start;
        // Events since the scene last changed, which may be fewer than those sent since start was
        // loaded.
        long inScene = 0;
        // A running total, so that remainders are spread and the last scene ends exactly at
        // events. With 100 events and 13 scenes the ends are 7, 15, 23 and so on up to 100. With
        // fewer events than scenes, some are loaded but get none.
        long end = events * (s + 1) / sceneCount;
        while (sent < end) {
            SendOne(finger);
            ++inScene;
            if (!firstError.empty()) return Fail("an error in the log: " + firstError);
            if (engine.application.exitStatus != 0)
                return Fail("the game ended with status " +
                            std::to_string(engine.application.exitStatus));
            // A quit through the game's own question is a way out; the soak goes on where it was.
            if (engine.application.quitRequested) {
                // Must be cleared, or the check after the next event would take it for a new quit
                // and load the scene again.
                engine.application.quitRequested = false;
                if (!engine.scenes.LoadNow(start))
                    return Fail("the scene " + start + " did not load again");
            }
            std::string now = platform::SceneManager::ActiveSceneName();
            if (now != scene) {
                ++sceneChanges;
                scene = now;
                inScene = 0;
            }
            if (inScene >= stuckAfter) {
                if (!BackAnswers(finger))
                    return Fail("stuck in " + scene + ": after " + std::to_string(stuckAfter) +
                                " events there, the back key changes nothing");
                ++backChecks;
                inScene = 0;
            }
        }
    }
    messages << "soak: " << sent << " events in " << sceneCount << " scenes (" << sceneChanges
             << " scene changes, " << backChecks << " back-key checks), no fault\n";
    return 0;
}

void Soak::SendOne(platform::Finger& finger) {
    ++sent;
    auto point = [this] {
        std::uniform_real_distribution<float> x(0,
                                                static_cast<float>(engine.screen().pixelWidth()));
        std::uniform_real_distribution<float> y(0,
                                                static_cast<float>(engine.screen().pixelHeight()));
        // The braces fix the order, x before y, so that a seed gives the same point each time.
        return platform::Vec2{x(random), y(random)};
    };
    // Of the 100 values, 0 to 54 tap, 55 to 89 drag and 90 to 99 press back: 55, 35 and 10
    // percent.
    int kind = std::uniform_int_distribution<int>(0, 99)(random);
    if (kind < 55) {
        finger.Tap(point());
    } else if (kind < 90) {
        platform::Vec2 from = point();
        finger.Drag(from, point(), std::uniform_int_distribution<int>(2, 30)(random));
    } else {
        finger.Back();
    }
    finger.Wait(std::uniform_int_distribution<int>(1, 6)(random));
}

// Notes the scene and the active objects, presses back, waits and compares. Any one difference
// counts as an answer, even one that the game would have made without the press.
bool Soak::BackAnswers(platform::Finger& finger) {
    std::string scene = platform::SceneManager::ActiveSceneName();
    std::string before = ActiveObjects();
    finger.Back();
    finger.Wait(2 * 60);
    return engine.application.quitRequested || platform::SceneManager::ActiveSceneName() != scene ||
           ActiveObjects() != before;
}

std::string Soak::ActiveObjects() const {
    std::string paths;
    engine.scenes.Visit([&](platform::GameObject& object) {
        // One path to a line, so an object that opens or closes adds or removes a line and the
        // strings differ.
        if (object.activeInHierarchy()) paths += object.path() + "\n";
        return false;
    });
    return paths;
}

int Soak::Fail(const std::string& why) {
    messages << "soak: " << why << " (event " << sent << ", scene "
             << platform::SceneManager::ActiveSceneName() << ")\n";
    return 3;
}
