/*
 * Opens windows through SDL and checks what they pass on to the game: their size, the full screen
 * key, and pointer and quit events. Events are put into SDL's own queue, PumpEvents takes them out
 * and hands them to the input system, and a step of the engine makes them the state of the frame.
 * The last tests cover the case without a display, both in Open and in the game's binary run as a
 * child process.
 */
#include "platform/sdl/SdlWindow.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Screen.h"
#include "support/RunProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// SDL's dummy video driver: a real window of the library, without a display.
class SdlWindowTest : public ::testing::Test {
protected:
    // SDL picks its video driver when video starts, so the variable has to be set before Open. On
    // failure window stays null and error says why.
    SdlWindowTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        window = SdlWindow::Open({"test", 640, 360, false}, error);
    }
    // The window is closed before the variable that chose its driver is taken away.
    ~SdlWindowTest() override {
        window.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // SDL_PushEvent copies the event into the queue and returns 1 when it was added, so a test can
    // change its own event and push it again.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    TestEngine engine;
    std::string error;
    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, TellsTheScreenItsPixelSize) {
    ASSERT_TRUE(window) << error;
    // No event is waiting here, so the screen has to learn its size from the pump itself.
    window->PumpEvents(engine->input());
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
}

TEST_F(SdlWindowTest, F11SwitchesFullScreenBothWays) {
    ASSERT_TRUE(window) << error;
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    Push(f11);
    window->PumpEvents(engine->input());
    EXPECT_TRUE(window->fullscreen());
    // Held down, the key repeats; only a new press switches back.
    f11.key.repeat = 1;
    Push(f11);
    window->PumpEvents(engine->input());
    EXPECT_TRUE(window->fullscreen());
    f11.key.repeat = 0;
    Push(f11);
    window->PumpEvents(engine->input());
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(SdlWindowTest, EventsReachTheGame) {
    ASSERT_TRUE(window) << error;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 320;
    press.button.y = 90;
    Push(press);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // One pump takes both events. The quit behind the press must not keep the press from reaching
    // the game.
    window->PumpEvents(engine->input());
    engine.Step();
    EXPECT_TRUE(engine->input().pointer().wentDown);
    // This window has one pixel per unit, so only y changes: 360 - 90 = 270.
    EXPECT_EQ(engine->input().pointer().position, (Vec2{320, 270}));
    EXPECT_TRUE(engine->application.quitRequested);
}

TEST(SdlWindowOpen, WithoutADisplayGivesSdlsReason) {
    TestEngine engine;
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({"test", 640, 360, false}, error));
    EXPECT_FALSE(error.empty());
    unsetenv("SDL_VIDEODRIVER");
}

// The environment of one test with some variables taken away; put back after it.
class Without {
public:
    explicit Without(std::vector<std::string> names) {
        for (auto& name : names) {
            // The value is copied before the variable is removed, since the pointer from getenv
            // need not stay valid after that. A name that was not set is not kept.
            if (const char* value = std::getenv(name.c_str())) kept.emplace_back(name, value);
            unsetenv(name.c_str());
        }
    }
    // Puts back only what was set before; a variable that was missing stays as the test left it.
    ~Without() {
        for (auto& [name, value] : kept)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> kept;
};

// With no display the game says so in one line and fails, instead of running for ever unseen.
TEST(SdlWindowOpen, WithNoDisplayTheGameSaysWhyAndFails) {
    // SDL_VIDEODRIVER has to go too, as a driver named there could open a window without any
    // display. The object lives to the end of the test, so the child process below lacks the
    // variables as well.
    Without display({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    std::string error;
    EXPECT_FALSE(SdlWindow::Open({"test", 640, 360, false}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;

    TestEngine engine;
    engine.WriteFile("scenes/Empty.yaml", "version: 1\nobjects: []\n");
    std::string folder = engine->content.Directory();
    ProgramRun run = RunProgram(MOONBREW_BINARY, {"--frames", "3", "--content", folder, "--scene",
                                                  "Empty", "--prefs", folder + "/prefs.db"});
    EXPECT_EQ(run.status, 1);
    // Exactly one line break means exactly one line of output, which must name both the missing
    // display and the --headless way out.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

} // namespace
